/*
 * Rewrites a copy byte by byte: "Level 3 Start" becomes "level_3_start".
 */
#include "analytics/event_name.h"

#include "platform/core/ascii.h"

namespace game {

std::string NormalizeEventName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = c == ' ' ? '_' : engine::AsciiLower(c);
  return out;
}

}  // namespace game
