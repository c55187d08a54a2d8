#pragma once
// The player's weapons and trigger. Two slots (1: a short weapon, 2: a long
// one; 0 is unarmed); a weapon taken from the level goes into the hand with
// a grip per character. While the player aims, the fire input shoots the
// active weapon from the camera: semi-automatic once per pull, a burst of
// `burstSize`, or automatic while held, each shot running a cycle that
// paces the next. Shots draw a muzzle flash, a tracer, sparks and a bullet
// hole (a ring of `maxBulletHoles`, reused oldest first) and send the hit
// upward from the collider hit as "HitCallback" with a DamageInfo. Reload,
// drop and weapon change come from their inputs; a reload the weapon
// accepts asks for an interstitial and sends "User_Relaod". The spine and
// chest follow the aim in the animator's IK pass, the arms are corrected
// after the animation. It overrides none of the behaviour operations: it
// runs in its own callbacks whatever behaviour is current.
#include <map>
#include <string>
#include <vector>
#include "onfoot/generic_behaviour.h"
#include "onfoot/touch_axis.h"
#include "onfoot/upper_body.h"
#include "onfoot/weapon_types.h"
#include "platform/engine/layers.h"
#include "platform/render/material.h"
#include "platform/render/texture2d.h"

namespace game {

class AimBehaviourBase;
class InteractiveWeapon;
class ThirdPersonOrbitCam;

class ShootBehaviour : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<ShootBehaviour>& t);

  // Every layer but "Ignore Raycast" (weapons), the player's, the vehicles' and 11.
  static constexpr int kDefaultShotMask = ~((1 << LayerMask::kIgnoreRaycastLayer) | (1 << 9) | (1 << 10) | (1 << 11));

  // Editor-visible.
  std::string shootButton = "Fire1";  // axis, held
  std::string pickButton = "Interact";
  std::string changeButton = "Change";  // axis
  std::string reloadButton = "Reload";  // acts on release
  std::string dropButton = "Drop";      // acts on press
  Texture2D aimCrosshair, shootCrosshair;
  Ref<GameObject> muzzleFlash, shot, sparks;  // shot and sparks are copied for each shot
  MaterialPtr bulletHole;
  int maxBulletHoles = 50;
  float shotErrorRate = 0.01f;  // half-width of the sideways error
  float shotRateFactor = 1;     // how fast the shot cycle runs down
  float armsRotation = 8;       // degrees of extra pitch on the arms while aiming
  int shotMask = kDefaultShotMask;
  int organicMask = 0;  // layers that get no bullet holes
  Vector3 LeftArmShortAim, RightHandCover, LeftArmLongGuard;  // Euler degrees

  // Hands a weapon taken from the level to the player.
  void AddWeapon(InteractiveWeapon* newWeapon);
  // Ends a reload (the reload clip's end calls it by name).
  void EndReloadWeapon();
  // The upper body's aim, from the animator's IK pass.
  void OnAnimatorIK(int layer);

  int ActiveWeapon() const { return activeWeapon; }
  // The weapon of a slot (0 to 2), or null.
  InteractiveWeapon* WeaponIn(int slot) const;
  int BulletHoleCount() const { return static_cast<int>(bulletHoles.size()); }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Routine StartRoutine();
  void ReadBones();
  void ShootWeapon(int weapon, bool firstShot);
  void ShotProgress(float fireAxis);
  void ChangeWeapon(int oldWeapon, int newWeapon);
  void Reload(InteractiveWeapon& weapon);
  void DrawShoot(Vector3 destination, Vector3 targetNormal, Transform* parent, bool placeSticker);
  GameObject* NewBulletHole() const;
  void PlaceBulletHole(Vector3 destination, Vector3 normal, Transform* parent);
  bool CheckforBlockedAim();
  Vector3 MuzzlePosition(const InteractiveWeapon& weapon) const;
  ThirdPersonOrbitCam* Camera() const;
  void SetCrosshair(const Texture2D& texture);
  WeaponType ActiveType() const;

  int activeWeapon = 0;
  int weaponTypeInt = 0, changeWeaponTrigger = 0, shootingTrigger = 0, coveringBool = 0, aimBool = 0,
      blockedAimBool = 0, reloadBool = 0, crouchFloat = 0;
  std::vector<Ref<InteractiveWeapon>> weapons = std::vector<Ref<InteractiveWeapon>>(3);
  bool isAiming = false;
  bool isAimBlocked = false;
  Ref<Transform> gunMuzzle;
  float distToHand = 0;
  Vector3 castRelativeOrigin;
  std::map<WeaponType, int> slotMap{{WeaponType::SHORT, 1}, {WeaponType::LONG, 2}};
  UpperBody body_;
  Ref<Transform> chest, rightHand, leftArm;
  Vector3 initialChestRotation;
  float shotDecay = 0;
  float originalShotDecay = 0.5f;
  std::vector<Ref<GameObject>> bulletHoles;
  int bulletHoleSlot = 0;
  int burstShotCount = 0;
  Ref<AimBehaviourBase> aimBehaviour;
  Texture2D originalCrosshair;
  bool isShooting = false;
  bool isChangingWeapon = false;
  bool isShotAlive = false;
  Ref<GameObject> gameController;
  ReportedAxes axes_;
};

}  // namespace game
