#pragma once
// The cap on live bots chosen from the device's memory, with the line the
// bot manager logs for it.
#include <string>

namespace game {

struct MemoryCap {
  int maxPlayers = 0;
  std::string logLine;
  bool known = true;  // false: the device reported no memory size, and the cap stays
};

// `megabytes` as the device reports it; `currentMax` is kept when it reports 0 or less.
MemoryCap CapForMemory(int megabytes, int currentMax);

}  // namespace game
