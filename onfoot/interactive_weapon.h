#pragma once
// A gun that lies in the level until the player takes it: with the pick-up
// button while standing in its pick-up zone, or by itself 2 s of game time
// after its first frame wherever the player is. Once taken it belongs to the
// player's shooter (shoot_behaviour.h), which holds it in the hand and fires
// it; the weapon keeps its magazine and reserve, plays its pick, drop and
// empty-magazine sounds and drives the weapon HUD. Dropped, it lies in the
// world again and can be taken again.
#include <string>
#include <vector>
#include "onfoot/weapon_types.h"
#include "platform/core/math.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {
using namespace engine;

class ShootBehaviour;
class WeaponUIManager;

class InteractiveWeapon : public Component {
 public:
  static void Describe(TypeBuilder<InteractiveWeapon>& t);

  // Editor-visible.
  std::string label;  // becomes the object's name; the same label is the same weapon
  AudioClip shotSound, reloadSound, pickSound, dropSound;
  AudioClip noBulletSound;  // optional
  Sprite sprite;            // its picture on the HUD
  // The grip in the right hand, one entry per character index (police: index 1).
  std::vector<Vector3> rightHandPositionCharaterWise;
  std::vector<Vector3> relativeRotationCharaterWise;  // Euler degrees
  float bulletDamage = 10;
  float recoilAngle = 0;
  WeaponType type = WeaponType::NONE;  // NONE is taken as SHORT
  WeaponMode mode = WeaponMode::SEMI;
  int burstSize = 0;

  int Mag() const { return mag; }
  int TotalBullets() const { return totalBullets; }
  int FullMag() const { return fullMag; }
  int MaxBullets() const { return maxBullets; }
  // Lies in the world and can be taken: it has a pick-up zone that is not on its way out.
  bool LiesInWorld() const;

  // Shown (and refreshed) or hidden on the HUD; shown also plays the pick sound.
  void Toggle(bool active);
  // Uses a bullet; false with an empty magazine (the first shot of a pull clicks).
  bool Shoot(bool firstShot);
  // Refills the magazine from the reserve; false when full or with no reserve.
  bool StartReload();
  void EndReload() { UpdateHud(); }
  void ResetBullets();
  // Back into the world, 1 unit higher, with a fresh pick-up zone.
  void Drop();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void CreateInteractiveRadius(Vector3 center);
  void TooglePickupHUD(bool toogle);
  void UpdateHud();
  void PickUp();
  Routine AutoPickUp();
  bool IsPlayer(const GameObject* go) const;

  int mag = 0;           // the template's value is the magazine's capacity
  int totalBullets = 0;  // the template's value is the reserve's capacity
  int fullMag = 0;
  int maxBullets = 0;
  Ref<GameObject> player;
  Ref<GameObject> gameController;
  Ref<ShootBehaviour> playerInventory;
  Ref<SphereCollider> interactiveRadius;
  Ref<BoxCollider> col;
  Ref<Rigidbody> rbody;
  Ref<WeaponUIManager> weaponHud;
  bool pickable = false;
  Ref<Transform> pickupHUD;
};

}  // namespace game
