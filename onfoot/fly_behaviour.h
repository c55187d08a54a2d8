#pragma once
// The player's flying. The fly button toggles it; while flying gravity is
// off and every physics step accelerates the body along the camera's view
// combined with the movement input, faster while sprinting. Flying fast,
// the capsule lies along the flight; hovering, it stands and the manager
// turns the player toward its last direction. Level play reads `fly`, so
// that nothing counts while the player is in the air.
#include <string>
#include "onfoot/generic_behaviour.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class FlyBehaviour : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<FlyBehaviour>& t);

  // Editor-visible.
  std::string flyButton = "Fly";
  float flySpeed = 4;  // acceleration factor
  float sprintFactor = 2;
  bool fly = false;  // flying is on and this behaviour is current

  void LocalFixedUpdate() override;
  void OnOverride() override;

  void Start() override;
  void Update() override;

 private:
  Vector3 Rotating(float h, float v);
  void StandUpright();

  Ref<CapsuleCollider> col;
};

}  // namespace game
