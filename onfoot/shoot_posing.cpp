// The shooter's hold on the body: the bones it finds on its first frame,
// the blocked-aim test and the spine and chest turned toward the aim in the
// animator's IK pass, and the arm corrections after the animation.
#include "onfoot/basic_behaviour.h"
#include "onfoot/interactive_weapon.h"
#include "onfoot/shoot_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
// A factor on the neck-to-hand distance: 0.6 between the two gives a reach of 0.9.
constexpr float kHandReach = 1.5f;  // the blocked-aim test reaches this far past the hand
constexpr float kBlockRadius = 0.1f;
constexpr float kCrouched = 0.5f;
constexpr float kLongPitch = 9;  // a long weapon's extra hold, degrees
constexpr float kLongYaw = 20;
}  // namespace

// Fills the references and measures the other methods here rely on. The chest, hand and arm are
// stored before the check that can return early, so LateUpdate can still correct the arms on an
// avatar without a neck or spine.
void ShootBehaviour::ReadBones() {
  const BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  if (!anim) return;
  Transform* neck = anim->GetBoneTransform(HumanBodyBones::Neck);
  if (!neck) {
    if (Transform* head = anim->GetBoneTransform(HumanBodyBones::Head)) neck = head->parent();
  }
  body_.Find(*anim, *transform());
  chest = anim->GetBoneTransform(HumanBodyBones::Chest);
  rightHand = anim->GetBoneTransform(HumanBodyBones::RightHand);
  leftArm = anim->GetBoneTransform(HumanBodyBones::LeftUpperArm);
  if (const Transform* c = chest.get()) initialChestRotation = c->localEulerAngles();
  if (!neck || !rightHand || !body_.found()) {
    // Weapons are then held at the player itself, and the aim is neither tested nor posed.
    Debug::LogError("ShootBehaviour: the avatar maps no neck, right hand, hips or spine", this);
    return;
  }
  // A world-space offset, later added to the player's position without being turned along with the
  // player.
  castRelativeOrigin = neck->position() - transform()->position();
  distToHand = Vector3::Distance(rightHand->position(), neck->position()) * kHandReach;
}

bool ShootBehaviour::CheckforBlockedAim() {
  const BasicBehaviour* manager = behaviourManager.get();
  const Transform* camera = manager ? manager->playerCamera.get() : nullptr;
  if (!camera) return false;
  RaycastHit hit;
  const Vector3 origin = transform()->position() + castRelativeOrigin;
  // The sphere's centre stops one radius short so that its front ends at distToHand: a reach of
  // 0.9 casts 0.8. A hit on the player's own transform does not block.
  return Physics::SphereCast(origin, kBlockRadius, camera->forward(), hit, distToHand - kBlockRadius) &&
         hit.collider.get() && hit.collider->transform() != transform();
}

void ShootBehaviour::OnAnimatorIK(int /*layer*/) {
  const BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  if (!anim) return;
  // Tested before the exits below, so isAimBlocked and the animator's flag stay current while the
  // player is not aiming too.
  isAimBlocked = CheckforBlockedAim();
  anim->SetBool(blockedAimBool, isAimBlocked);
  const Transform* camera = manager->playerCamera.get();
  const Transform* hips = body_.hips.get();
  const Transform* spine = body_.spine.get();
  if (!isAiming || activeWeapon == 0 || isAimBlocked || !camera || !hips || !spine) return;

  const Transform* self = transform();
  const Quaternion yaw = Quaternion::Euler(0, self->eulerAngles().y, 0);
  // The inverse of the parent's world rotation makes the wanted world rotation local: with the
  // hips at yaw 30 and a wanted yaw of 90, the spine gets 60.
  anim->SetBoneLocalRotation(HumanBodyBones::Spine, Quaternion::Inverse(hips->rotation()) * body_.SpineFacing(yaw));

  if (!chest.get()) return;
  const float pitch = Quaternion::LookRotation(camera->forward()).EulerAngles().x;
  Quaternion target = Quaternion::AngleAxis(pitch + armsRotation, self->right());
  if (ActiveType() == WeaponType::LONG) {
    target = target * Quaternion::AngleAxis(kLongPitch, self->right()) * Quaternion::AngleAxis(kLongYaw, self->up());
  }
  // Reads from right to left: the chest's resting pose, carried into the world by the spine, then
  // the turns about the player's axes. Another order would turn it about other axes.
  target = target * spine->rotation() * Quaternion::Euler(initialChestRotation);
  anim->SetBoneLocalRotation(HumanBodyBones::Chest, Quaternion::Inverse(spine->rotation()) * target);
}

// The offsets are added to the pose the animation wrote, so they would pile up if the bones were
// not written afresh each frame. At most one correction applies: a long weapon in low cover gets
// the hand turn, not the arm guard.
void ShootBehaviour::LateUpdate() {
  const BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  const WeaponType type = ActiveType();
  Transform* arm = leftArm.get();
  if (isAiming && !isAimBlocked && type == WeaponType::SHORT) {
    if (arm) arm->SetLocalEulerAngles(arm->localEulerAngles() + LeftArmShortAim);
  } else if (anim && anim->GetBool(coveringBool) && anim->GetFloat(crouchFloat) > kCrouched) {
    if (Transform* hand = rightHand.get()) hand->Rotate(RightHandCover);
  } else if (type == WeaponType::LONG) {
    if (arm) arm->SetLocalEulerAngles(arm->localEulerAngles() + LeftArmLongGuard);
  }
}

}  // namespace game
