/*
 * Keeps the player's weapon slots and turns input into shots, reloads, drops and weapon changes.
 * Each frame reads the fire and change axes, lets at most one action run, and then advances a shot
 * under way. Each switch goes through ChangeWeapon, which keeps the active slot, the visible
 * weapon, the muzzle, the animator and the crosshair in step; pickups, drops and the delayed
 * putting away all rely on it. A reload begins in the frame update and lasts until EndReloadWeapon
 * is called, by name or by a drop.
 */
#include "onfoot/shoot_behaviour.h"

#include <cmath>
#include "ads/admob_manager.h"
#include "analytics/firebase_manager.h"
#include "frontend/progress/pref_keys.h"
#include "onfoot/aim_behaviour_base.h"
#include "onfoot/basic_behaviour.h"
#include "onfoot/interactive_weapon.h"
#include "onfoot/third_person_orbit_cam.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/input/touch_input.h"
#include "platform/prefs/player_prefs.h"

namespace game {

namespace {
constexpr float kPutAwayDelay = 10;
constexpr float kReloadVolume = 0.5f;
// Index into a weapon's grip lists, used in police mode instead of the selected character.
constexpr int kPoliceGrip = 1;
}  // namespace

void ShootBehaviour::Describe(TypeBuilder<ShootBehaviour>& t) {
  t.Inherit<GenericBehaviour>();
  t.Field("shootButton", &ShootBehaviour::shootButton);
  t.Field("pickButton", &ShootBehaviour::pickButton);
  t.Field("changeButton", &ShootBehaviour::changeButton);
  t.Field("reloadButton", &ShootBehaviour::reloadButton);
  t.Field("dropButton", &ShootBehaviour::dropButton);
  t.Field("aimCrosshair", &ShootBehaviour::aimCrosshair);
  t.Field("shootCrosshair", &ShootBehaviour::shootCrosshair);
  t.Field("muzzleFlash", &ShootBehaviour::muzzleFlash);
  t.Field("shot", &ShootBehaviour::shot);
  t.Field("sparks", &ShootBehaviour::sparks);
  t.Field("bulletHole", &ShootBehaviour::bulletHole);
  t.Field("maxBulletHoles", &ShootBehaviour::maxBulletHoles);
  t.Field("shotErrorRate", &ShootBehaviour::shotErrorRate);
  t.Field("shotRateFactor", &ShootBehaviour::shotRateFactor);
  t.Field("armsRotation", &ShootBehaviour::armsRotation);
  t.Field("shotMask", &ShootBehaviour::shotMask);
  t.Field("organicMask", &ShootBehaviour::organicMask);
  t.Field("LeftArmShortAim", &ShootBehaviour::LeftArmShortAim);
  t.Field("RightHandCover", &ShootBehaviour::RightHandCover);
  t.Field("LeftArmLongGuard", &ShootBehaviour::LeftArmLongGuard);
  t.CodeField("activeWeapon", &ShootBehaviour::activeWeapon);
  t.CodeField("weapons", &ShootBehaviour::weapons);
  t.CodeField("isAiming", &ShootBehaviour::isAiming);
  t.CodeField("isAimBlocked", &ShootBehaviour::isAimBlocked);
  t.CodeField("burstShotCount", &ShootBehaviour::burstShotCount);
  t.CodeField("isShotAlive", &ShootBehaviour::isShotAlive);
  // These two are registered as methods so that the reload clip and the animator's IK pass can
  // reach them by name.
  t.Method("EndReloadWeapon", &ShootBehaviour::EndReloadWeapon);
  t.Method("OnAnimatorIK", &ShootBehaviour::OnAnimatorIK);
}

void ShootBehaviour::Start() { StartCoroutine(StartRoutine()); }

Routine ShootBehaviour::StartRoutine() {
  // Hashed once, so that later animator calls pass an int instead of a string; the ids are 0 until
  // this has run.
  weaponTypeInt = Animator::StringToHash("Weapon");
  aimBool = Animator::StringToHash("Aim");
  coveringBool = Animator::StringToHash("Cover");
  blockedAimBool = Animator::StringToHash("BlockedAim");
  changeWeaponTrigger = Animator::StringToHash("ChangeWeapon");
  shootingTrigger = Animator::StringToHash("Shooting");
  reloadBool = Animator::StringToHash("Reload");
  crouchFloat = Animator::StringToHash("Crouch");
  // The slots are empty from the start; a weapon handed over before this first frame keeps its place.
  aimBehaviour = GetComponent<AimBehaviourBase>();
  bulletHoles.clear();
  // The tracer and the sparks are templates copied for each shot, so the originals stay hidden.
  for (const Ref<GameObject>* effect : {&muzzleFlash, &shot, &sparks}) {
    if (GameObject* go = effect->get()) go->SetActive(false);
  }
  // The isfinite test also catches NaN, which `<= 0` alone would let through.
  if (!std::isfinite(shotRateFactor) || shotRateFactor <= 0) {
    // A cycle that never runs down would hold the trigger back for good.
    Debug::LogWarning("ShootBehaviour: shotRateFactor " + ToString(shotRateFactor) + " is read as 1", this);
    shotRateFactor = 1;
  }
  if (maxBulletHoles < 0) {
    Debug::LogWarning("ShootBehaviour: maxBulletHoles " + std::to_string(maxBulletHoles) + " is read as 0", this);
    maxBulletHoles = 0;
  }
  ReadBones();
  // ChangeWeapon puts this crosshair back when the player goes unarmed.
  if (const AimBehaviourBase* aim = aimBehaviour.get()) originalCrosshair = aim->crosshair;
  shotDecay = originalShotDecay;
  gameController = GameObject::FindWithTag("GameController");
  // activeWeapon is read after the wait, so a weapon picked up during these ten seconds is put
  // away as well.
  co_await WaitForSeconds(kPutAwayDelay);
  // The player puts the weapon away; picking one up or the change input arms the player again.
  ChangeWeapon(activeWeapon, 0);
}

// A slot outside the vector gives null, as an empty one does, so callers test the result and not
// the index.
InteractiveWeapon* ShootBehaviour::WeaponIn(int slot) const {
  return slot >= 0 && slot < static_cast<int>(weapons.size()) ? weapons[slot].get() : nullptr;
}

// Null without a manager, and also when the camera script is of another type.
ThirdPersonOrbitCam* ShootBehaviour::Camera() const {
  const BasicBehaviour* manager = behaviourManager.get();
  return manager ? dynamic_cast<ThirdPersonOrbitCam*>(manager->GetCamScript()) : nullptr;
}

void ShootBehaviour::SetCrosshair(const Texture2D& texture) {
  if (AimBehaviourBase* aim = aimBehaviour.get()) aim->crosshair = texture;
}

// NONE for unarmed or an empty slot. ChangeWeapon sends the number behind the type to the
// animator, so renumbering WeaponType changes what the animator receives.
WeaponType ShootBehaviour::ActiveType() const {
  const InteractiveWeapon* w = WeaponIn(activeWeapon);
  return activeWeapon > 0 && w ? w->type : WeaponType::NONE;
}

Vector3 ShootBehaviour::MuzzlePosition(const InteractiveWeapon& weapon) const {
  // A weapon set up without a muzzle (its error was logged when it woke) fires from itself.
  if (const Transform* muzzle = gunMuzzle.get()) return muzzle->position();
  return weapon.transform()->position();
}

void ShootBehaviour::Update() {
  const float fire = axes_.Read(shootButton, this);
  const float change = axes_.Read(changeButton, this);
  BasicBehaviour* manager = behaviourManager.get();
  Animator* anim = manager ? manager->GetAnim() : nullptr;
  // `isShooting` latches the pull: a held axis starts one shot here, and the next branch clears
  // the latch on release. Shooting comes first in the chain, so a reload, drop or change in the
  // same frame is passed over.
  if (fire != 0 && !isShooting && activeWeapon > 0 && burstShotCount == 0) {
    isShooting = true;
    ShootWeapon(activeWeapon, true);
  } else if (isShooting && fire == 0) {
    isShooting = false;
  } else if (TouchInput::GetButtonUp(reloadButton) && activeWeapon > 0) {
    if (InteractiveWeapon* w = WeaponIn(activeWeapon)) Reload(*w);
  } else if (TouchInput::GetButtonDown(dropButton) && activeWeapon > 0) {
    // The reload has to end before the change, because EndReloadWeapon looks up activeWeapon,
    // which ChangeWeapon sets to 0. The slot number is kept for the same reason, and the slot is
    // emptied last because Drop still needs the weapon in it.
    EndReloadWeapon();
    const int slot = activeWeapon;
    ChangeWeapon(slot, 0);
    if (InteractiveWeapon* w = WeaponIn(slot)) w->Drop();
    weapons[slot] = nullptr;
  } else if (change != 0 && !isChangingWeapon) {
    // Latched until the axis returns to 0, so one press moves one step: 0, 1, 2, then (2 + 1) % 3
    // = 0, unarmed.
    isChangingWeapon = true;
    ChangeWeapon(activeWeapon, (activeWeapon + 1) % 3);
  } else if (change == 0) {
    isChangingWeapon = false;
  }
  if (isShotAlive) ShotProgress(fire);
  isAiming = anim && anim->GetBool(aimBool);
}

void ShootBehaviour::Reload(InteractiveWeapon& weapon) {
  // A weapon that refuses the reload ends it here, before the ad, the sound, the animation and the
  // event.
  if (!weapon.StartReload()) return;
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    ads->ShowInterstitialAd();
  } else {
    Debug::LogWarning("ShootBehaviour: no ad manager; the reload asks for no interstitial", this);
  }
  AudioSource::PlayClipAtPoint(weapon.reloadSound, MuzzlePosition(weapon), kReloadVolume);
  const BasicBehaviour* manager = behaviourManager.get();
  // Stays set until EndReloadWeapon clears it.
  if (Animator* anim = manager ? manager->GetAnim() : nullptr) anim->SetBool(reloadBool, true);
  // The event name is sent exactly as spelled; another spelling would count as a different event.
  if (FirebaseManager* analytics = FirebaseManager::Main.get()) analytics->LogEvent("User_Relaod");
}

// Clears the animator's flag even when unarmed. Dropping a weapon calls this without asking
// whether a reload is under way.
void ShootBehaviour::EndReloadWeapon() {
  const BasicBehaviour* manager = behaviourManager.get();
  if (Animator* anim = manager ? manager->GetAnim() : nullptr) anim->SetBool(reloadBool, false);
  if (activeWeapon > 0) {
    if (InteractiveWeapon* w = WeaponIn(activeWeapon)) w->EndReload();
  }
}

// Puts `oldWeapon` away and shows the first held weapon from `newWeapon` on; 0 means unarmed in
// both. With only slot 2 filled, a request for 1 ends at 2; with only slot 1 filled, a request for
// 2 ends at 0. The search stops at 0, so it takes two steps at the longest.
void ShootBehaviour::ChangeWeapon(int oldWeapon, int newWeapon) {
  if (oldWeapon > 0) {
    if (InteractiveWeapon* w = WeaponIn(oldWeapon)) {
      w->gameObject()->SetActive(false);
      // Cleared with the weapon, so that no muzzle of a hidden weapon remains when the player ends
      // up unarmed.
      gunMuzzle = nullptr;
      w->Toggle(false);
    }
  }
  // An empty slot passes on to the next one that holds a weapon, or to unarmed.
  while (newWeapon > 0 && !WeaponIn(newWeapon)) newWeapon = (newWeapon + 1) % 3;
  if (newWeapon > 0) {
    InteractiveWeapon* w = WeaponIn(newWeapon);
    w->gameObject()->SetActive(true);
    // The child has to be named exactly "muzzle"; without one, MuzzlePosition falls back to the
    // weapon's own position.
    gunMuzzle = w->transform()->Find("muzzle");
    w->Toggle(true);
  }
  // Set before the animator is told, because ActiveType reads it.
  activeWeapon = newWeapon;
  // Choosing the slot already active, as a refill can, shows the weapon again without the change
  // animation.
  if (oldWeapon != newWeapon) {
    const BasicBehaviour* manager = behaviourManager.get();
    if (Animator* anim = manager ? manager->GetAnim() : nullptr) {
      anim->SetTrigger(changeWeaponTrigger);
      anim->SetInteger(weaponTypeInt, static_cast<int>(ActiveType()));
    }
  }
  SetCrosshair(newWeapon > 0 ? aimCrosshair : originalCrosshair);
}

void ShootBehaviour::AddWeapon(InteractiveWeapon* newWeapon) {
  if (!newWeapon) return;
  // A type without an entry goes to the short slot. The `contains` test matters because operator[]
  // would add a missing type with slot 0, which stands for unarmed.
  const int slot = slotMap.contains(newWeapon->type) ? slotMap[newWeapon->type] : slotMap[WeaponType::SHORT];
  if (WeaponIn(slot) == newWeapon) {
    // Handed over twice in one frame: it is already held, and must not be destroyed as its own duplicate.
    ChangeWeapon(activeWeapon, slot);
    return;
  }
  Transform* hand = rightHand.get();
  // Without a hand bone the weapon hangs on the player itself. The grip below is local, so it is
  // set after the parent.
  newWeapon->transform()->SetParent(hand ? hand : transform());
  const int stored = PlayerPrefs::GetInt(PrefKeys::kPoliceMode) == 1 ? kPoliceGrip
                                                                     : PlayerPrefs::GetInt(PrefKeys::kSelectedCharacter);
  const auto& positions = newWeapon->rightHandPositionCharaterWise;
  const auto& rotations = newWeapon->relativeRotationCharaterWise;
  // One index serves both lists, so both lengths are tested: with three positions but two
  // rotations, character 2 gets no grip.
  if (stored >= 0 && stored < static_cast<int>(positions.size()) && stored < static_cast<int>(rotations.size())) {
    newWeapon->transform()->SetLocalPosition(positions[stored]);
    newWeapon->transform()->SetLocalRotation(Quaternion::Euler(rotations[stored]));
  } else {
    Debug::LogWarning("ShootBehaviour: " + newWeapon->label + " has no grip for character " + std::to_string(stored) +
                          "; it keeps its own placement",
                      this);
  }
  // The label decides what counts as the same weapon; a different one in this slot is dropped
  // before its reference is overwritten.
  if (InteractiveWeapon* held = WeaponIn(slot)) {
    if (held->label == newWeapon->label) {
      // The same weapon again only refills the one held.
      held->ResetBullets();
      ChangeWeapon(activeWeapon, slot);
      Destroy(newWeapon->gameObject());
      return;
    }
    held->Drop();
  }
  weapons[slot] = newWeapon;
  // The weapon is stored first, because ChangeWeapon looks the slot up and would pass over an
  // empty one.
  ChangeWeapon(activeWeapon, slot);
}

}  // namespace game
