#pragma once
// The on-foot player's behaviour manager. It reads the movement input every
// frame, feeds the animator, handles sprinting and its camera zoom, tests
// for ground, and decides which behaviour runs its physics-step and
// late-step logic: the current one (exactly one at a time, the default one
// unless another registered itself), else the ones that override it. One
// behaviour at a time may hold a temporary lock, which keeps the current
// behaviour running even while others override. When nothing runs, the
// manager switches gravity on and turns the player toward its last
// direction of movement.
#include <string>
#include <vector>
#include "onfoot/touch_axis.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {
using namespace engine;

class GenericBehaviour;
class OrbitCamBase;

class BasicBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<BasicBehaviour>& t);

  // Editor-visible.
  Ref<Transform> playerCamera;  // carries the orbit camera
  float turnSmoothing = 0.06f;  // share of the remaining turn per physics step
  float sprintFOV = 100;
  std::string sprintButton = "Sprint";

  float GetH() const { return h; }
  float GetV() const { return v; }
  // Null when the player camera carries no orbit camera.
  OrbitCamBase* GetCamScript() const;
  Rigidbody* GetRigidBody() const;
  Animator* GetAnim() const;
  int GetDefaultBehaviour() const { return defaultBehaviour; }

  // ---- Registry and selection ----
  void SubscribeBehaviour(GenericBehaviour* behaviour);
  void RegisterDefaultBehaviour(int behaviourCode);
  // Makes the behaviour current, but only while the default one is.
  void RegisterBehaviour(int behaviourCode);
  // The default becomes current again if that behaviour was.
  void UnregisterBehaviour(int behaviourCode);
  bool IsCurrentBehaviour(int behaviourCode) const { return currentBehaviour == behaviourCode; }
  // False when the behaviour already overrides. The first override tells the current behaviour (OnOverride).
  bool OverrideWithBehaviour(GenericBehaviour* behaviour);
  bool RevokeOverridingBehaviour(GenericBehaviour* behaviour);
  // With no behaviour: whether any overrides.
  bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;
  // The lock is held, and not by the given code.
  bool GetTempLockStatus(int behaviourCodeIgnoreSelf = 0) const;
  void LockTempBehaviour(int behaviourCode);
  void UnlockTempBehaviour(int behaviourCode);

  // ---- Movement ----
  // The sprint button is held, the player moves, and every behaviour allows it.
  virtual bool IsSprinting() const;
  bool CanSprint() const;
  bool IsMoving() const { return h != 0 || v != 0; }
  bool IsHorizontalMoving() const { return h != 0; }
  bool IsGrounded() const;
  Vector3 GetLastDirection() const { return lastDirection; }
  void SetLastDirection(Vector3 direction) { lastDirection = direction; }
  // Turns the player toward its last direction of movement, kept level.
  void Repositioning();
  // Turns the player's body toward `direction` by `turnSmoothing` of the way,
  // or by `share` of it.
  void TurnToward(Vector3 direction) { TurnToward(direction, turnSmoothing); }
  void TurnToward(Vector3 direction, float share);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  // The behaviours that get this step: the current one (while the lock is
  // held or none overrides), else the overriding ones. `ranCurrent` tells
  // whether a current behaviour was among them.
  template <class F>
  void RunSelected(F&& step, bool& ranCurrent);

  float h = 0, v = 0;
  int currentBehaviour = 0;
  int defaultBehaviour = 0;
  int behaviourLocked = 0;
  Vector3 lastDirection;
  Ref<Animator> anim;
  Ref<OrbitCamBase> camScript;
  bool sprint = false;
  bool changedFOV = false;
  std::vector<Ref<GenericBehaviour>> behaviours;
  std::vector<Ref<GenericBehaviour>> overridingBehaviours;
  Ref<Rigidbody> rBody;
  Vector3 colExtents;
  ReportedAxes axes_;
};

}  // namespace game
