/*
 * Adds corner peeking to the shared aiming by overriding the base class's hooks. The base Update
 * calls ReadCorner first, and the other hooks then answer from the flag it stored. Start runs the
 * base Start before it looks up the spine.
 */
#include "onfoot/aim_behaviour.h"

#include "onfoot/basic_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"

namespace game {

void AimBehaviour::Describe(TypeBuilder<AimBehaviour>& t) {
  t.Inherit<AimBehaviourBase>();
  t.CodeField("peekCorner", &AimBehaviour::peekCorner);
}

void AimBehaviour::Start() {
  AimBehaviourBase::Start();
  cornerBool = Animator::StringToHash("Corner");
  BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  // Peeking needs the spine; aiming itself works without it.
  if (anim && !body_.Find(*anim, *transform())) {
    Debug::LogWarning("AimBehaviour: the avatar maps no hips or spine; peeking leaves the spine alone", this);
  }
}

// A missing manager or animator reads as not peeking, so aiming then follows the plain path.
void AimBehaviour::ReadCorner() {
  const BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  peekCorner = anim && anim->GetBool(cornerBool);
}

float AimBehaviour::EntryShoulderSign() const {
  if (!peekCorner) return 1;
  const BasicBehaviour* manager = behaviourManager.get();
  // Only negative horizontal input picks the left shoulder; zero input gives the right one.
  return manager && manager->GetH() < 0 ? -1.0f : 1.0f;
}

void AimBehaviour::PeekPose(Quaternion yaw) {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  // Back to the wall: away from the last direction the player moved in.
  transform()->SetRotation(Quaternion::LookRotation(-manager->GetLastDirection()));
  // Set after the body, whose turn would otherwise carry the spine along.
  if (Transform* spine = body_.spine.get()) spine->SetRotation(body_.SpineFacing(yaw));
}

}  // namespace game
