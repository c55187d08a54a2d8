// The shooter's shots: the cast from the camera, the hit message, the shot
// cycle that paces follow-up shots, and what a shot draws.
#include "onfoot/aim_behaviour_base.h"
#include "onfoot/basic_behaviour.h"
#include "onfoot/damage_info.h"
#include "onfoot/interactive_weapon.h"
#include "onfoot/shoot_behaviour.h"
#include "onfoot/third_person_orbit_cam.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive.h"

namespace game {

namespace {
constexpr float kShotRange = 500;
constexpr float kShotVolume = 5;
constexpr float kCycleEnd = 0.2f;
constexpr float kCycleReset = 0.4f;  // the crosshair and flash go back; follow-ups may come
constexpr float kKickBack = -0.1f;   // share of the recoil that pulls the view back down
constexpr float kMuzzleBack = 0.5f;  // the tracer starts this far behind the muzzle
constexpr float kHoleScale = 0.07f;
constexpr float kHoleLift = 0.01f;
}  // namespace

void ShootBehaviour::ShootWeapon(int weapon, bool firstShot) {
  InteractiveWeapon* w = WeaponIn(weapon);
  BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  const Transform* camera = manager ? manager->playerCamera.get() : nullptr;
  if (!w || !camera) return;
  // Shoot comes last in the chain, so the weapon is asked to fire only once the other conditions
  // hold. A refused shot changes neither the burst count nor the cycle.
  if (!isAiming || isAimBlocked || (anim && anim->GetBool(reloadBool)) || !w->Shoot(firstShot)) return;
  ++burstShotCount;
  if (anim) anim->SetTrigger(shootingTrigger);
  SetCrosshair(shootCrosshair);
  if (ThirdPersonOrbitCam* cam = Camera()) cam->BounceVertical(w->recoilAngle);

  // The error is sideways only.
  const Vector3 direction =
      (camera->forward() + camera->right() * Random::Range(-shotErrorRate, shotErrorRate)).Normalized();
  // With a shotErrorRate of 0.02 the ray strays up to about 10 units sideways at the full range of
  // 500.
  const Ray ray(camera->position(), direction);
  RaycastHit hit;
  if (Physics::Raycast(ray, hit, kShotRange, shotMask)) {
    Collider* hitCollider = hit.collider.get();
    // A hit on the player's own transform draws and sends nothing, yet the sound, the alert and
    // the cycle still follow.
    if (hitCollider && hitCollider->transform() != transform()) {
      const Transform* hitRoot = hit.transform()->root();
      // The layer is a bit number: layer 9 tests the bit worth 512. The root's layer decides,
      // whichever part was hit, and an organic hit leaves no hole.
      const bool organic = (organicMask & (1 << hitRoot->gameObject()->layer())) != 0;
      // Drawn before the message goes out, while the collider is still there to stick a hole to.
      DrawShoot(hit.point, hit.normal, hitCollider->transform(), !organic);
      hitCollider->SendMessageUpwards("HitCallback",
                                      DamageInfo{hit.point, ray.direction, w->bulletDamage, hitCollider, nullptr});
    }
  } else {
    DrawShoot(ray.origin + ray.direction * kShotRange, Vector3::up(), nullptr, false);
  }
  // The hit's receiver may have done anything, the weapon's end included.
  if (InteractiveWeapon* still = WeaponIn(weapon)) {
    AudioSource::PlayClipAtPoint(still->shotSound, MuzzlePosition(*still), kShotVolume);
  }
  // Sent on hits and misses alike, with the camera's position rather than the muzzle's.
  if (GameObject* controller = gameController.get()) controller->SendMessage("RootAlertNearby", ray.origin);
  shotDecay = originalShotDecay;
  isShotAlive = true;
}

// Advances the cycle that ShootWeapon starts at originalShotDecay. Above 0.4 it only counts down;
// from there it resets the crosshair and flash and may fire again, which restarts the cycle; at
// 0.2 or below it ends. The end is tested before the countdown, so a frame that drops from 0.45 to
// 0.15 still does the reset.
void ShootBehaviour::ShotProgress(float fireAxis) {
  ThirdPersonOrbitCam* cam = Camera();
  if (shotDecay <= kCycleEnd) {
    isShotAlive = false;
    if (cam) cam->BounceVertical(0);
    burstShotCount = 0;
    return;
  }
  const float dt = Time::deltaTime();
  shotDecay -= shotRateFactor * dt;
  if (shotDecay > kCycleReset) return;
  SetCrosshair(activeWeapon > 0 ? aimCrosshair : originalCrosshair);
  if (GameObject* flash = muzzleFlash.get()) flash->SetActive(false);
  const InteractiveWeapon* w = WeaponIn(activeWeapon);
  if (activeWeapon == 0 || !w) return;
  // BounceVertical replaces the pending kick, so calling it on several frames does not add up: a
  // recoil of 5 sets -0.5 each time.
  if (cam) cam->BounceVertical(kKickBack * w->recoilAngle);
  // Leaves the reset a moment before the next shot: at 50 frames a second a follow-up waits until
  // 0.36.
  if (shotDecay > kCycleReset - 2 * dt) return;
  // A burst goes on without the trigger. With a burstSize of 3 the first shot counts 1 and two
  // more follow; the count then stays at 3 until the cycle ends, since clearing it here would
  // start another burst.
  if (w->mode == WeaponMode::AUTO && fireAxis != 0) {
    ShootWeapon(activeWeapon, false);
  } else if (w->mode == WeaponMode::BURST && burstShotCount < w->burstSize) {
    ShootWeapon(activeWeapon, false);
  } else if (w->mode != WeaponMode::BURST) {
    burstShotCount = 0;
  }
}

void ShootBehaviour::DrawShoot(Vector3 destination, Vector3 targetNormal, Transform* parent, bool placeSticker) {
  const InteractiveWeapon* w = WeaponIn(activeWeapon);
  const Transform* muzzle = gunMuzzle.get();
  // The tracer is set back along the muzzle's right axis. Without a muzzle the weapon's position
  // serves, and without a weapon the player's.
  const Vector3 origin = muzzle ? muzzle->position() - muzzle->right() * kMuzzleBack
                                : (w ? w->transform()->position() : transform()->position());
  if (GameObject* flash = muzzleFlash.get()) {
    flash->SetActive(true);
    if (muzzle) {
      // Parented first, because the position and angles set next are relative to the muzzle.
      flash->transform()->SetParent(gunMuzzle.get());
      flash->transform()->SetLocalPosition(Vector3::zero());
      flash->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    }
  }
  if (const GameObject* tracer = shot.get()) {
    GameObject* copy = Instantiate(tracer);
    copy->SetActive(true);
    copy->transform()->SetPosition(origin);
    copy->transform()->LookAt(destination);
    copy->transform()->SetParent(tracer->transform()->parent());
  }
  if (const GameObject* impact = sparks.get()) {
    GameObject* copy = Instantiate(impact);
    copy->SetActive(true);
    copy->transform()->SetPosition(destination);
    copy->transform()->SetParent(impact->transform()->parent());
  }
  if (placeSticker) PlaceBulletHole(destination, targetNormal, parent);
}

GameObject* ShootBehaviour::NewBulletHole() const {
  GameObject* hole = CreatePrimitive(PrimitiveType::Quad);
  if (MeshRenderer* renderer = hole->GetComponent<MeshRenderer>(); renderer && bulletHole) {
    renderer->SetSharedMaterial(bulletHole);
  }
  // A mark, not an obstacle: shots and the camera pass it.
  if (Collider* c = hole->GetComponent<Collider>()) c->SetEnabled(false);
  hole->transform()->SetLocalScale(Vector3::one() * kHoleScale);
  hole->SetName("BulletHole");
  return hole;
}

// Adds holes up to maxBulletHoles, then reuses them in turn: with 3, the fourth shot moves the
// hole in slot 0 and the fifth the one in slot 1. The check for zero also keeps the modulo below
// from dividing by it.
void ShootBehaviour::PlaceBulletHole(Vector3 destination, Vector3 normal, Transform* parent) {
  if (maxBulletHoles <= 0) return;
  const Quaternion rotation = Quaternion::FromToRotation(Vector3::back(), normal);
  GameObject* hole = nullptr;
  if (static_cast<int>(bulletHoles.size()) < maxBulletHoles) {
    hole = NewBulletHole();
    bulletHoles.emplace_back(hole);
  } else {
    // Keeps the slot in range if maxBulletHoles has been lowered since.
    bulletHoleSlot %= maxBulletHoles;
    hole = bulletHoles[bulletHoleSlot].get();
    if (!hole) {
      // It went with what it was stuck to; a new one takes its place in the ring.
      hole = NewBulletHole();
      bulletHoles[bulletHoleSlot] = hole;
    }
    bulletHoleSlot = (bulletHoleSlot + 1) % maxBulletHoles;
  }
  // Kept in its place in the world as it moves under what it sticks to.
  hole->transform()->SetParent(nullptr);
  // The small lift keeps the mark out of the surface's own plane.
  hole->transform()->SetPosition(destination + normal * kHoleLift);
  hole->transform()->SetRotation(rotation);
  hole->transform()->SetParent(parent);
}

}  // namespace game
