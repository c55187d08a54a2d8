/*
 * Names bot kinds and picks one from a draw by comparing it with running sums of the weights.
 */
#include "multiplayer/player_type.h"

namespace game {

std::string PlayerTypeName(PlayerType type) {
  switch (type) {
    case PlayerType::Walking: return "Walking";
    case PlayerType::Driving: return "Driving";
    case PlayerType::Helicopter: return "Helicopter";
    case PlayerType::Flying: return "Flying";
  }
  return std::to_string(static_cast<int>(type));
}

PlayerType ChoosePlayerType(float r, float walking, float driving, float helicopter) {
  // With weights 0.5, 0.25 and 0.125, a draw of 0.75 gives Driving and 0.9 gives Flying.
  if (r <= walking) return PlayerType::Walking;
  if (r <= walking + driving) return PlayerType::Driving;
  if (r <= walking + driving + helicopter) return PlayerType::Helicopter;
  return PlayerType::Flying;
}

}  // namespace game
