/*
 * Works out the cap and its log line without applying or logging either; that is left to the
 * caller.
 */
#include "multiplayer/memory_cap.h"

#include <cstdio>

namespace game {

namespace {
constexpr const char* kPrefix = "[FakeMultiplayer] ";

// Six is inclusive, four and three are not: 4096 MB is exactly 4 and gives 15. The unrounded size
// decides, so 6140 MB logs as 6.00GB yet gives 20.
int CapForGigabytes(float gb) {
  if (gb >= 6) return 25;
  if (gb > 4) return 20;
  if (gb > 3) return 15;
  return 10;
}
}  // namespace

MemoryCap CapForMemory(int megabytes, int currentMax) {
  MemoryCap cap;
  if (megabytes <= 0) {
    cap.known = false;
    cap.maxPlayers = currentMax;
    cap.logLine = std::string(kPrefix) + "System RAM information not available. Using default max players: " +
                  std::to_string(currentMax);
    return cap;
  }
  const float gb = static_cast<float>(megabytes) / 1024.0f;
  cap.maxPlayers = CapForGigabytes(gb);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(gb));
  cap.logLine = std::string(kPrefix) + "RAM: " + text + "GB - Setting max players to " + std::to_string(cap.maxPlayers);
  return cap;
}

}  // namespace game
