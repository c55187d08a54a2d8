// The car and helicopter bots. Until the car physics and the helicopter
// controller are part of the game, a car or helicopter template has no
// controller to drive, and its bot walks instead.
#include "multiplayer/fake_player_ai.h"

namespace game {

void FakePlayerAI::SetupDrivingAI() {
  SetupWalkingAI();
  playerType = PlayerType::Walking;
}

void FakePlayerAI::SetupHelicopterAI() {
  SetupWalkingAI();
  playerType = PlayerType::Walking;
}

Routine FakePlayerAI::SetHelicopterPositionAfterInit() { co_return; }

void FakePlayerAI::UpdateDrivingAI() {}
void FakePlayerAI::UpdateHelicopterAI() {}
void FakePlayerAI::SetHelicopterMovement(Vector3, float) {}

}  // namespace game
