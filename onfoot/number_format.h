#pragma once
// Numbers as the game shows them to the player.
#include <string>

namespace game {

// Two decimals with thousands separators ("1,234.50"), rounded half away
// from zero from the number as it is written shortest (12.345 shows 12.35).
std::string FormatN2(float value);

}  // namespace game
