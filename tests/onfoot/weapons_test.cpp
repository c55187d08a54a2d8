// Weapons and their HUD: the ammunition, the HUD's icons and text, the
// set-up on waking and its errors, the hand-overs (by the button in the
// pick-up zone, automatically after 2 s, not while paused, never twice),
// duplicates, and a drop and a second pick-up.
#include "platform/engine/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/image.h"
#include "tests/onfoot/weapons_fixture.h"

namespace onfoot_tests {
namespace {

class WeaponTest : public WeaponsTest {
 protected:
  InteractiveWeapon* Held(int slot) { return Shooter()->WeaponIn(slot); }
  static void SetAmmo(InteractiveWeapon& w, int mag, int total) {
    *FieldByName<int>(w, "mag") = mag;
    *FieldByName<int>(w, "totalBullets") = total;
  }
  bool HasZone(const InteractiveWeapon& w) { return w.gameObject()->GetComponent<SphereCollider>() != nullptr; }
};

TEST_F(WeaponTest, TheMagazineAndReserveMoveOnlyAsShotsAndReloadsAllow) {
  BuildArmed(kFarPistol);
  InteractiveWeapon& w = *Weapon("Pistol");
  EXPECT_EQ(w.FullMag(), 12);
  EXPECT_EQ(w.MaxBullets(), 60);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.Shoot(false));
  EXPECT_TRUE(w.StartReload());
  EXPECT_EQ(w.Mag(), 12);
  EXPECT_EQ(w.TotalBullets(), 55);
  EXPECT_FALSE(w.StartReload());  // full

  SetAmmo(w, 2, 4);
  EXPECT_TRUE(w.StartReload());  // what is left of the reserve
  EXPECT_EQ(w.Mag(), 6);
  EXPECT_EQ(w.TotalBullets(), 0);
  EXPECT_FALSE(w.StartReload());  // no reserve

  SetAmmo(w, 1, 0);
  AudioLog::Clear();
  EXPECT_TRUE(w.Shoot(true));
  EXPECT_EQ(w.Mag(), 0);
  EXPECT_FALSE(w.Shoot(true));
  EXPECT_FALSE(w.Shoot(false));
  EXPECT_EQ(Played("weapon_empty", 5), 1);  // only the first shot of a pull clicks
  w.ResetBullets();
  EXPECT_EQ(w.Mag(), 12);
  EXPECT_EQ(w.TotalBullets(), 60);
}

TEST_F(WeaponTest, TheHudColoursEachIconByTheMagazineAndWritesTheCounts) {
  BuildArmed("");
  auto* hud = At("ScreenHUD")->GetComponent<game::WeaponUIManager>();
  EXPECT_FALSE(Shown("ScreenHUD/WeaponHUD"));  // hidden from its first frame
  hud->Toggle(true);
  hud->UpdateWeaponHUD(Sprite("rifle_icon"), 12, 20, 60);
  EXPECT_EQ(TextAt("ScreenHUD/WeaponHUD/Data/Label"), "12/60");
  const Transform* mag = At("ScreenHUD/WeaponHUD/Data/Mag")->transform();
  ASSERT_EQ(mag->childCount(), 30);
  for (int i = 0; i < 30; ++i) {
    const Color expected = i < 12 ? Color::white() : i < 20 ? Color::black() : Color::clear();
    EXPECT_EQ(mag->GetChild(i)->GetComponent<Image>()->color(), expected) << i;
  }
  const Image* picture = At("ScreenHUD/WeaponHUD/Weapon")->GetComponent<Image>();
  EXPECT_EQ(picture->sprite().name(), "rifle_icon");
  EXPECT_EQ(picture->type, ImageType::Filled);
  EXPECT_EQ(picture->fillMethod, FillMethod::Horizontal);
}

TEST_F(WeaponTest, AWeaponWakesNamedByItsLabelOnTheIgnoreRaycastLayerAndNamesWhatItLacks) {
  errorsExpected = true;
  struct Case {
    const char* name;
    const char* objects;
    const char* logged;  // "" for none
    WeaponType type;
  };
  const Case cases[] = {
      {"whole", R"(, {"template": "Pistol", "name": "Gun"})", "", WeaponType::SHORT},
      {"no slot kind", R"(, {"template": "Pistol", "name": "Gun", "components": [{"type": "InteractiveWeapon", "weaponType": 0}]})",
       "Set correct weapon slot ( 1 - small/ 2- big)", WeaponType::SHORT},
      {"no muzzle", R"(, {"name": "Gun", "components": [{"type": "InteractiveWeapon", "label": "Pistol", "weaponType": 2}],
         "children": [{"name": "Model"}]})",
       "Pistol muzzle is not present. Create a game object named 'muzzle' as a child of this game object",
       WeaponType::LONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    BuildArmed(c.objects);
    InteractiveWeapon* w = Weapon("Pistol");
    EXPECT_EQ(w->gameObject()->name(), "Pistol");
    EXPECT_EQ(w->gameObject()->layer(), LayerMask::kIgnoreRaycastLayer);
    EXPECT_EQ(w->transform()->GetChild(0)->gameObject()->layer(), LayerMask::kIgnoreRaycastLayer);
    EXPECT_TRUE(HasZone(*w));
    EXPECT_EQ(w->type, c.type);
    if (*c.logged) {
      EXPECT_EQ(CountLog(c.logged), 1);
    }
    UntilHandedOver();
    EXPECT_EQ(Held(c.type == WeaponType::LONG ? 2 : 1), w);  // NONE went into the small slot
    ClearScene();
  }
  // No HUD canvas at all: said once, and the weapon still goes to the player.
  log.Clear();
  Build(kMoveAxes, R"(, {"template": "Pistol"})", R"(, {"type": "ShootBehaviour"})");
  EXPECT_EQ(CountLog("No ScreenHUD canvas found. Create ScreenHUD inside the GameController"), 1);
  UntilHandedOver();
  EXPECT_EQ(Shooter()->ActiveWeapon(), 1);
}

TEST_F(WeaponTest, TwoSecondsInEveryLyingWeaponIsHandedOverWhereverThePlayerIsButNotWhilePaused) {
  BuildArmed(kFarPistol);
  Time::SetTimeScale(0);
  Step(200);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 0);
  Time::SetTimeScale(1);
  Step(98);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 0);
  EXPECT_EQ(CountLog("PickAble"), 0);
  Step(3);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 1);
  EXPECT_EQ(CountLog("PickAble"), 1);
  EXPECT_TRUE(Shown("ScreenHUD/WeaponHUD"));
  EXPECT_EQ(HudText(), "12/60");
  const InteractiveWeapon* w = Held(1);
  EXPECT_FALSE(HasZone(*w));
  EXPECT_TRUE(w->gameObject()->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(WeaponTest, TheButtonTakesTheWeaponWhoseZoneThePlayerStandsInAndEveryWeaponLogsThePress) {
  BuildArmed(R"(, {"template": "Pistol", "position": [0, 0.2, 0.5]}, {"template": "Rifle", "position": [30, 0.2, 0]})");
  Step(5);  // the player stands in the pistol's zone
  EXPECT_TRUE(Shown("GameController/PickupHUD"));
  EXPECT_EQ(TextAt("GameController/PickupHUD/Label"), "Pick Pistol");
  InputFeed::Press("Interact");
  Step(1);
  EXPECT_EQ(CountLog("PickAble"), 3);  // once from each weapon, once more from the one taken
  EXPECT_EQ(Shooter()->ActiveWeapon(), 1);
  EXPECT_FALSE(Shown("GameController/PickupHUD"));
  // The automatic hand-over later takes only the rifle: the pistol is not handed over twice.
  Step(100);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 2);
  EXPECT_EQ(Held(1)->gameObject()->name(), "Pistol");
}

TEST_F(WeaponTest, APressInTheFrameOfTheAutomaticHandOverTakesTheWeaponOnce) {
  BuildArmed(R"(, {"template": "Pistol", "position": [0, 0.2, 0.5]})");
  Step(99);
  InputFeed::Press("Interact");
  int taken = -1;
  for (int frame = 0; frame < 4 && taken < 0; ++frame) {
    Step(1);
    if (Shooter()->ActiveWeapon() == 1) taken = frame;
  }
  ASSERT_GE(taken, 0);
  Step(5);
  // Still held, still whole: not destroyed as its own duplicate.
  ASSERT_TRUE(Held(1));
  EXPECT_EQ(Held(1)->Mag(), 12);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 1);
}

TEST_F(WeaponTest, TheSameWeaponAgainRefillsTheHeldOneAndAnotherOfTheSameKindTakesItsPlace) {
  BuildArmed(kFarPistol);
  UntilHandedOver();
  InteractiveWeapon* held = Held(1);
  SetAmmo(*held, 3, 7);
  // A second pistol is taken: the held one is refilled, the new one destroyed.
  world().BuildObjects(ParseJson(R"({"objects": [{"template": "Pistol", "name": "Pistol2", "position": [30, 0.2, 5]}]})"),
                       "second pistol");
  AudioLog::Clear();
  Step(101);
  EXPECT_EQ(Held(1), held);
  EXPECT_EQ(held->Mag(), 12);
  EXPECT_EQ(held->TotalBullets(), 60);
  int pistols = 0;
  world().ForEachObject([&](GameObject* go) { pistols += go->name() == "Pistol"; return true; }, true);
  EXPECT_EQ(pistols, 1);
  EXPECT_EQ(Played("weapon_pick", 0.5f), 2);  // the held one shown again, and the copy's own steps

  // A different short weapon drops the pistol back into the world.
  world().BuildObjects(ParseJson(R"({"objects": [{"template": "Pistol", "name": "Revolver", "position": [30, 0.2, 9],
     "components": [{"type": "InteractiveWeapon", "label": "Revolver"}]}]})"), "revolver");
  Step(101);
  EXPECT_EQ(Held(1)->label, "Revolver");
  EXPECT_EQ(held->transform()->parent(), nullptr);
  EXPECT_TRUE(HasZone(*held));
}

TEST_F(WeaponTest, ADroppedWeaponLiesOneUnitHigherWithAFreshZoneAndCanBeTakenAgain) {
  BuildArmed(kFarPistol);
  UntilHandedOver();
  InteractiveWeapon* w = Held(1);
  Body()->isKinematic = true;
  const float heldAt = w->transform()->position().y;
  InputFeed::Press("Drop");
  Step(1);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 0);
  EXPECT_EQ(Held(1), nullptr);
  EXPECT_EQ(w->transform()->parent(), nullptr);
  EXPECT_NEAR(w->transform()->position().y, heldAt + 1, 0.05f);
  EXPECT_TRUE(HasZone(*w));
  EXPECT_FALSE(w->gameObject()->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(Shown("ScreenHUD/WeaponHUD"));
  Step(60);  // it falls at the player's feet
  InputFeed::Press("Interact");
  Step(2);
  EXPECT_EQ(Held(1), w);
  EXPECT_EQ(Shooter()->ActiveWeapon(), 1);
  EXPECT_FALSE(HasZone(*w));
}

}  // namespace
}  // namespace onfoot_tests
