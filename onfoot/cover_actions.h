#pragma once
// What the cover button does while in cover, besides leaving it.

namespace game {

enum class CoverActions { NONE = 0, TURN = 1, CHANGE = 2, JUMP = 3 };

}  // namespace game
