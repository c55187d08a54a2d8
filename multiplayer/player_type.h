#pragma once
// The bot kinds, the ways a walking bot moves, and how a kind is drawn.
#include <string>

namespace game {

enum class PlayerType { Walking = 0, Driving = 1, Helicopter = 2, Flying = 3 };

enum class MovementMethod { NavMesh = 0, SimplePhysics = 1, CharacterController = 2, TransformBased = 3 };

// "Walking", "Driving", ...; a value outside the enumeration reads as its number.
std::string PlayerTypeName(PlayerType type);

// The kind for a draw r in [0, 1] against the walking, driving and helicopter
// weights: a draw equal to a running sum falls to the earlier kind, and what
// the three weights leave is the flyers' share (there is no fourth weight).
PlayerType ChoosePlayerType(float r, float walking, float driving, float helicopter);

}  // namespace game
