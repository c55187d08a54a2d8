/*
 * Moves a gun between lying in the world and being held. Awake builds the physics parts and the
 * pick-up zone, and that zone is what marks the gun as takeable. The button in Update and the
 * timed AutoPickUp both check LiesInWorld before calling PickUp, which stops the physics, hands
 * the gun to the shooter and destroys the zone; Drop undoes this with a new zone. Shoot,
 * StartReload and ResetBullets only move numbers between magazine and reserve, bounded by the
 * capacities Awake recorded.
 */
#include "onfoot/interactive_weapon.h"

#include "onfoot/basic_behaviour.h"
#include "onfoot/shoot_behaviour.h"
#include "onfoot/weapon_ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/layers.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/input/touch_input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr float kAutoPickUpDelay = 2;
constexpr float kZoneRadius = 1;
constexpr float kPromptHeight = 0.5f;
constexpr float kDropLift = 1;
constexpr float kDropSoundReach = 5;
constexpr float kPickVolume = 0.5f;
constexpr float kDropVolume = 0.5f;
constexpr float kNoBulletVolume = 5;
constexpr const char* kPickButtonDefault = "Interact";

// A count from scene data that cannot be negative.
int Count(int value, const char* what, const Object* context) {
  if (value >= 0) return value;
  Debug::LogWarning(std::string("InteractiveWeapon: ") + what + " " + std::to_string(value) + " is read as 0", context);
  return 0;
}
}  // namespace

// The last three are set by code: Awake derives fullMag and maxBullets from the starting counts,
// and the trigger callbacks keep pickable current.
void InteractiveWeapon::Describe(TypeBuilder<InteractiveWeapon>& t) {
  t.Field("label", &InteractiveWeapon::label);
  t.Field("shotSound", &InteractiveWeapon::shotSound);
  t.Field("reloadSound", &InteractiveWeapon::reloadSound);
  t.Field("pickSound", &InteractiveWeapon::pickSound);
  t.Field("dropSound", &InteractiveWeapon::dropSound);
  t.Field("noBulletSound", &InteractiveWeapon::noBulletSound);
  t.Field("sprite", &InteractiveWeapon::sprite);
  t.Field("rightHandPositionCharaterWise", &InteractiveWeapon::rightHandPositionCharaterWise);
  t.Field("relativeRotationCharaterWise", &InteractiveWeapon::relativeRotationCharaterWise);
  t.Field("bulletDamage", &InteractiveWeapon::bulletDamage);
  t.Field("recoilAngle", &InteractiveWeapon::recoilAngle);
  // Not "type": scene files use that key for the component's own type.
  t.Field("weaponType", &InteractiveWeapon::type);
  t.Field("mode", &InteractiveWeapon::mode);
  t.Field("burstSize", &InteractiveWeapon::burstSize);
  t.Field("mag", &InteractiveWeapon::mag);
  t.Field("totalBullets", &InteractiveWeapon::totalBullets);
  t.CodeField("fullMag", &InteractiveWeapon::fullMag);
  t.CodeField("maxBullets", &InteractiveWeapon::maxBullets);
  t.CodeField("pickable", &InteractiveWeapon::pickable);
}

// Order matters in several places: the label is settled before it names the object, the solid
// collider exists before the zone copies its center, and the counts are cleaned before they become
// capacities.
void InteractiveWeapon::Awake() {
  GameObject* self = gameObject();
  if (label.empty()) {
    // Nameless, it would vanish from every lookup by name; it keeps its object's name instead.
    label = self->name();
    Debug::LogWarning("InteractiveWeapon: no label; the weapon goes by its object's name '" + label + "'", this);
  }
  self->SetName(label);
  // Shots and the camera's view checks pass through weapons.
  self->SetLayer(LayerMask::kIgnoreRaycastLayer);
  // Reaches direct children only; deeper objects keep their own layer.
  for (Transform* child : transform()->Children()) child->gameObject()->SetLayer(LayerMask::kIgnoreRaycastLayer);

  player = GameObject::FindWithTag("Player");
  playerInventory = player ? player->GetComponent<ShootBehaviour>() : nullptr;
  gameController = GameObject::FindWithTag("GameController");
  if (!playerInventory) Debug::LogError("InteractiveWeapon: no player with a ShootBehaviour; nobody can take " + label, this);
  GameObject* screenHud = GameObject::Find("ScreenHUD");
  if (!screenHud) Debug::LogError("No ScreenHUD canvas found. Create ScreenHUD inside the GameController", this);
  weaponHud = screenHud ? screenHud->GetComponent<WeaponUIManager>() : nullptr;
  pickupHUD = gameController ? gameController->transform()->Find("PickupHUD") : nullptr;

  // The solid collider goes on the model, the first child (on the weapon itself when it has none).
  Transform* model = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
  col = model->gameObject()->AddComponent<BoxCollider>();
  CreateInteractiveRadius(col->center);
  rbody = self->AddComponent<Rigidbody>();

  if (type == WeaponType::NONE) {
    Debug::LogWarning("Set correct weapon slot ( 1 - small/ 2- big)", this);
    type = WeaponType::SHORT;
  }
  if (!transform()->Find("muzzle")) {
    Debug::LogError(self->name() + " muzzle is not present. Create a game object named 'muzzle' as a child of this game object",
                    this);
  }
  mag = Count(mag, "mag", this);
  totalBullets = Count(totalBullets, "totalBullets", this);
  // Taken before any bullet is spent. A scene value of 12 in the magazine and 60 in reserve makes
  // those the limits for StartReload and ResetBullets; a negative value has become 0 by now.
  fullMag = mag;
  maxBullets = totalBullets;
  TooglePickupHUD(false);
}

void InteractiveWeapon::Start() { StartCoroutine(AutoPickUp()); }

// Started once, from Start, so a later drop does not begin a new wait.
Routine InteractiveWeapon::AutoPickUp() {
  co_await WaitForSeconds(kAutoPickUpDelay);
  // Taken with the button in this very frame, its zone is on its way out: it is not handed over twice.
  if (!LiesInWorld()) co_return;
  Debug::Log("PickAble", this);
  PickUp();
}

void InteractiveWeapon::Update() {
  const ShootBehaviour* shooter = playerInventory.get();
  if (!TouchInput::GetButtonDown(shooter ? shooter->pickButton : kPickButtonDefault)) return;
  Debug::Log("PickAble", this);
  // Both tests are needed: pickable says the player stands in the zone, LiesInWorld that the gun
  // has not been taken already.
  if (pickable && LiesInWorld()) {
    Debug::Log("PickAble", this);
    PickUp();
  }
}

// Destroy takes effect later than the call, so a zone may still exist after PickUp. The pending
// test makes the gun count as taken from that moment.
bool InteractiveWeapon::LiesInWorld() const {
  const SphereCollider* zone = interactiveRadius.get();
  return zone && !zone->IsPendingDestroy();
}

// The null test keeps a null object from matching a player that was not found.
bool InteractiveWeapon::IsPlayer(const GameObject* go) const { return go && go == player.get(); }

// Working on stay rather than enter lets the prompt appear for a player already inside when the
// shooter becomes active, and moves it along with a gun that is still settling.
void InteractiveWeapon::OnTriggerStay(Collider* other) {
  const ShootBehaviour* shooter = playerInventory.get();
  if (!other || !IsPlayer(other->gameObject()) || !shooter || !shooter->isActiveAndEnabled()) return;
  pickable = true;
  TooglePickupHUD(true);
}

void InteractiveWeapon::OnTriggerExit(Collider* other) {
  if (!other || !IsPlayer(other->gameObject())) return;
  pickable = false;
  TooglePickupHUD(false);
}

// Touching the player makes no sound, nor does a landing more than 5 units away from the player.
// Without a player the gun is silent.
void InteractiveWeapon::OnCollisionEnter(const Collision& collision) {
  const GameObject* p = player.get();
  if (!p || IsPlayer(collision.gameObject.get())) return;
  if (Vector3::Distance(transform()->position(), p->transform()->position()) <= kDropSoundReach) {
    AudioSource::PlayClipAtPoint(dropSound, transform()->position(), kDropVolume);
  }
}

// Without a shooter nothing changes and the gun stays takeable. Otherwise the body turns kinematic
// and the solid collider goes off first, so physics no longer moves the gun or lets it block
// anything once it is held.
void InteractiveWeapon::PickUp() {
  ShootBehaviour* shooter = playerInventory.get();
  if (!shooter) return;
  if (Rigidbody* body = rbody.get()) body->isKinematic = true;
  if (BoxCollider* c = col.get()) c->SetEnabled(false);
  // The zone is destroyed only after this call, so LiesInWorld is still true when AddWeapon
  // begins.
  shooter->AddWeapon(this);
  if (SphereCollider* zone = interactiveRadius.get()) Destroy(zone);
  Toggle(true);
  pickable = false;
  TooglePickupHUD(false);
}

// Adds a new component on every call, and interactiveRadius then points to the latest one. PickUp
// destroys it, so each Drop needs another.
void InteractiveWeapon::CreateInteractiveRadius(Vector3 center) {
  SphereCollider* zone = gameObject()->AddComponent<SphereCollider>();
  zone->center = center;
  zone->radius = kZoneRadius;
  zone->isTrigger = true;
  interactiveRadius = zone;
}

// Hiding stops after switching the object off. Showing also places the prompt above this gun,
// turns it along the camera's view and writes the gun's name, since the same prompt object is
// found by every weapon.
void InteractiveWeapon::TooglePickupHUD(bool toogle) {
  Transform* prompt = pickupHUD.get();
  if (!prompt) return;
  prompt->gameObject()->SetActive(toogle);
  if (!toogle) return;
  prompt->SetPosition(transform()->position() + Vector3::up() * kPromptHeight);
  const BasicBehaviour* manager = player ? player->GetComponent<BasicBehaviour>() : nullptr;
  if (const Transform* camera = manager ? manager->playerCamera.get() : nullptr) {
    prompt->SetRotation(Quaternion::LookRotation(camera->forward(), Vector3::up()));
  }
  if (Transform* labelObject = prompt->Find("Label")) {
    if (Text* text = labelObject->GetComponent<Text>()) text->SetText("Pick " + gameObject()->name());
  }
}

void InteractiveWeapon::Toggle(bool active) {
  if (active) AudioSource::PlayClipAtPoint(pickSound, transform()->position(), kPickVolume);
  if (WeaponUIManager* hud = weaponHud.get()) hud->Toggle(active);
  UpdateHud();
}

void InteractiveWeapon::UpdateHud() {
  if (WeaponUIManager* hud = weaponHud.get()) hud->UpdateWeaponHUD(sprite, mag, fullMag, totalBullets);
}

// With one bullet left this returns true and leaves 0; the next call returns false. The reserve is
// never touched, and the click also needs a muzzle object to sound from.
bool InteractiveWeapon::Shoot(bool firstShot) {
  if (mag >= 1) {
    --mag;
    UpdateHud();
    return true;
  }
  if (firstShot && noBulletSound) {
    if (const Transform* muzzle = transform()->Find("muzzle")) {
      AudioSource::PlayClipAtPoint(noBulletSound, muzzle->position(), kNoBulletVolume);
    }
  }
  return false;
}

// The counts change at once, while the HUD waits for EndReload. With a capacity of 12 and 5
// loaded, 7 are needed: a reserve of 60 drops to 53, but a reserve of 4 gives a magazine of 9 and
// leaves 0.
bool InteractiveWeapon::StartReload() {
  if (mag == fullMag || totalBullets == 0) return false;
  const int need = fullMag - mag;
  if (totalBullets >= need) {
    mag = fullMag;
    totalBullets -= need;
  } else {
    mag += totalBullets;
    totalBullets = 0;
  }
  return true;
}

// Does not refresh the HUD.
void InteractiveWeapon::ResetBullets() {
  mag = fullMag;
  totalBullets = maxBullets;
}

// Magazine and reserve keep their counts, so a gun taken again has what it had when dropped.
void InteractiveWeapon::Drop() {
  gameObject()->SetActive(true);
  transform()->SetPosition(transform()->position() + Vector3::up() * kDropLift);
  if (Rigidbody* body = rbody.get()) body->isKinematic = false;
  transform()->SetParent(nullptr);
  // The zone takes its center from the solid collider, so without that collider no zone is made
  // and the gun cannot be taken again.
  if (BoxCollider* c = col.get()) {
    CreateInteractiveRadius(c->center);
    c->SetEnabled(true);
  }
  // Goes straight to the HUD, since hiding it needs no refresh of the counts.
  if (WeaponUIManager* hud = weaponHud.get()) hud->Toggle(false);
}

}  // namespace game
