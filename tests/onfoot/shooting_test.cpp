// Shooting: the fire modes at a fixed frame time, what stops a shot, the
// hit and its DamageInfo, misses, organic layers, the player's own
// collider, the ring of bullet holes, reloads (with their ad request and
// event), the put-away, weapon changes, grips and the arm corrections.
#include "platform/animation/animator.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/particle_system.h"
#include "tests/onfoot/weapons_fixture.h"

namespace onfoot_tests {
namespace {

class ShootingTest : public WeaponsTest {
 protected:
  // The pistol in hand, aimed at the target, with `mode` and `burst`.
  InteractiveWeapon* ArmedPistol(int mode = 0, int burst = 0) {
    BuildArmed(std::string(R"(, {"template": "Pistol", "position": [30, 0.2, 0], "components": [{"type": "InteractiveWeapon", "mode": )") +
               std::to_string(mode) + R"(, "burstSize": )" + std::to_string(burst) + "}]}" + kTarget);
    UntilHandedOver();
    Aim();
    return Weapon("Player/Characters/Character0/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/Pistol");
  }
  int Shots(const InteractiveWeapon* w) { return w->FullMag() - w->Mag(); }
};

TEST_F(ShootingTest, SemiFiresOncePerPullBurstFiresItsSizeAndAutoFiresWhileHeld) {
  struct Case {
    const char* name;
    int mode, burst;
    int holdFrames;  // the fire axis held this long, then let go
    int shots;       // after a second
  };
  // At 0.02 s a frame a shot's cycle reaches its follow-up point 6 frames on.
  const Case cases[] = {
      {"semi, held", 0, 0, 50, 1},
      {"burst of 3, held", 1, 3, 50, 3},
      {"burst of 3, tapped", 1, 3, 1, 3},
      {"auto, held a second", 2, 0, 50, 8},  // seven frames apart: the cycle lands a hair above its point at six
      {"auto, tapped", 2, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InteractiveWeapon* w = ArmedPistol(c.mode, c.burst);
    ASSERT_TRUE(w);
    InputFeed::Hold("Fire1", 1);
    Step(c.holdFrames);
    InputFeed::Release("Fire1");
    Step(50 - c.holdFrames);
    EXPECT_EQ(Shots(w), c.shots);
    EXPECT_EQ(Hits()->hits.size(), static_cast<size_t>(c.shots));
    InputFeed::Release("Aim");
    ClearScene();
  }
}

TEST_F(ShootingTest, ASemiWeaponTakesANewPullOnlyOnceItsCycleHasPassedTheFollowUpPoint) {
  InteractiveWeapon* w = ArmedPistol();
  InputFeed::Hold("Fire1", 1);
  Step(1);
  InputFeed::Release("Fire1");
  Step(2);
  InputFeed::Hold("Fire1", 1);  // too soon: the pull is taken but no shot
  Step(1);
  InputFeed::Release("Fire1");
  Step(8);
  EXPECT_EQ(Shots(w), 1);
  InputFeed::Hold("Fire1", 1);
  Step(1);
  EXPECT_EQ(Shots(w), 2);
}

TEST_F(ShootingTest, NoShotWhileNotAimingWhileReloadingOrWithAnEmptyMagazineWhichClicksOnce) {
  InteractiveWeapon* w = ArmedPistol();
  InputFeed::Release("Aim");
  Step(5);
  InputFeed::Hold("Fire1", 1);
  Step(20);
  InputFeed::Release("Fire1");
  EXPECT_EQ(Shots(w), 0);  // not aiming

  Aim();
  Anim()->SetBool("Reload", true);
  InputFeed::Hold("Fire1", 1);
  Step(2);
  InputFeed::Release("Fire1");
  Step(2);
  EXPECT_EQ(Shots(w), 0);  // reloading
  Anim()->SetBool("Reload", false);

  *FieldByName<int>(*w, "mag") = 0;
  AudioLog::Clear();
  for (int pull = 0; pull < 2; ++pull) {
    InputFeed::Hold("Fire1", 1);
    Step(2);
    InputFeed::Release("Fire1");
    Step(20);
  }
  EXPECT_EQ(Played("weapon_empty", 5), 2);  // once per pull, at the muzzle
  EXPECT_EQ(Played("pistol_shot", 5), 0);
  EXPECT_TRUE(Hits()->hits.empty());
}

TEST_F(ShootingTest, AHitReachesTheReceiverAboveTheColliderWithTheShotsRecord) {
  InteractiveWeapon* w = ArmedPistol();
  InputFeed::Hold("Fire1", 1);
  Step(1);
  ASSERT_EQ(Hits()->hits.size(), 1u);
  const DamageInfo& d = Hits()->hits[0];
  const Transform* camera = CameraTransform();
  EXPECT_EQ(d.damage, w->bulletDamage);
  EXPECT_EQ(d.bodyPart.get(), At("Target/Board")->GetComponent<Collider>());
  EXPECT_EQ(d.origin.get(), nullptr);
  EXPECT_NEAR(d.direction.Magnitude(), 1, 1e-5);
  EXPECT_GT(Vector3::Dot(d.direction, camera->forward()), 0.9999f);  // a hundredth sideways at most
  EXPECT_NEAR(d.location.z, 10 - 0.1f, 1e-3);                       // on the board's face
  // A tracer and sparks are copied, the flash shows at the muzzle, the shot is heard there, a hole is placed.
  EXPECT_EQ(Shooter()->BulletHoleCount(), 1);
  const Transform* flash = w->transform()->Find("muzzle/MuzzleFlash");
  ASSERT_TRUE(flash);
  EXPECT_TRUE(flash->gameObject()->activeInHierarchy());
  EXPECT_NEAR(Quaternion::Angle(flash->localRotation(), Quaternion::Euler(0, 0, -90)), 0, 1e-2);
  Step(6);  // past the cycle's reset point
  EXPECT_FALSE(flash->gameObject()->activeInHierarchy());
  EXPECT_EQ(Played("pistol_shot", 5), 1);
}

TEST_F(ShootingTest, WhatAShotLeavesByWhatItHitOrMissed) {
  struct Case {
    const char* name;
    const char* objects;   // what stands ahead
    bool organicTarget;    // the target's layer is in the organic mask
    int hits, holes;
  };
  const Case cases[] = {
      {"a board: hit and a hole", kTarget, false, 1, 1},
      {"an organic board: hit, no hole", kTarget, true, 1, 0},
      {"nothing: a miss, no hole", "", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildArmed(std::string(kFarPistol) + c.objects);
    if (c.organicTarget) {
      At("Target")->SetLayer(8);
      Shooter()->organicMask = 1 << 8;
    }
    UntilHandedOver();
    Aim();
    const int before = static_cast<int>(world().FindObjectsOfType<ParticleSystem>(true).size());
    InputFeed::Hold("Fire1", 1);
    Step(1);
    InputFeed::Release("Fire1");
    EXPECT_EQ(c.objects[0] ? static_cast<int>(Hits()->hits.size()) : 0, c.hits);
    EXPECT_EQ(Shooter()->BulletHoleCount(), c.holes);
    // A tracer and sparks for every shot, hit or miss.
    EXPECT_EQ(static_cast<int>(world().FindObjectsOfType<ParticleSystem>(true).size()), before + 2);
    EXPECT_EQ(Played("pistol_shot", 5), 1);
    InputFeed::Release("Aim");
    ClearScene();
    AudioLog::Clear();
  }
}

TEST_F(ShootingTest, AShotAtThePlayersOwnColliderDrawsAndSendsNothingButIsHeard) {
  BuildArmed(kFarPistol);
  // The player's layer taken into the mask, and the player's collider standing in the line of fire.
  Shooter()->shotMask = LayerMask::kAllLayers & ~(1 << LayerMask::kIgnoreRaycastLayer);
  UntilHandedOver();
  Aim();
  Player()->SetPosition(CameraTransform()->position() + CameraTransform()->forward() * 3 - Vector3(0, 0.9f, 0));
  Physics::SyncTransforms();
  InputFeed::Hold("Fire1", 1);
  Step(1);
  EXPECT_EQ(Shooter()->BulletHoleCount(), 0);
  EXPECT_EQ(Played("pistol_shot", 5), 1);
}

TEST_F(ShootingTest, TheFiftyFirstHoleReusesTheOldestAndTheRingGoesOn) {
  BuildArmed(std::string(kFarPistol) + kTarget);
  UntilHandedOver();
  Aim();
  Shooter()->maxBulletHoles = 3;  // the same ring as 50, in fewer shots
  *FieldByName<int>(*Shooter()->WeaponIn(1), "mag") = 12;
  std::vector<GameObject*> first;
  for (int shot = 0; shot < 5; ++shot) {
    InputFeed::Hold("Fire1", 1);
    Step(1);
    InputFeed::Release("Fire1");
    Step(12);
    ASSERT_EQ(Shooter()->BulletHoleCount(), std::min(shot + 1, 3));
  }
  int named = 0;
  world().ForEachObject([&](GameObject* go) { named += go->name() == "BulletHole"; return true; }, true);
  EXPECT_EQ(named, 3);
  // Stuck to the board, a hundredth in front of it, facing the shot.
  const Transform* hole = At("Target/Board/BulletHole")->transform();
  EXPECT_NEAR(hole->position().z, 10 - 0.1f - 0.01f, 1e-3);
  EXPECT_NEAR(Vector3::Dot(hole->forward(), Vector3(0, 0, 1)), 1, 1e-4);
}

TEST_F(ShootingTest, AReloadTheWeaponAcceptsAsksForOneInterstitialAndSendsOneEventAndEndsWithTheClip) {
  game::AdmobManager* ads = testing_support::GameplayTest::StartAds();
  AnalyticsSdk::ClearReceivedEvents();
  InteractiveWeapon* w = ArmedPistol();
  // Full: refused, nothing asked or sent.
  InputFeed::Press("Reload");
  Step(3);
  EXPECT_EQ(ads->showCount, 0);
  EXPECT_EQ(Count(Events(), "user_relaod"), 0);
  EXPECT_FALSE(Anim()->GetBool("Reload"));

  InputFeed::Hold("Fire1", 1);
  Step(1);
  InputFeed::Release("Fire1");
  Step(20);
  ASSERT_EQ(w->Mag(), 11);
  InputFeed::Press("Reload");
  Step(2);  // acts on the release
  EXPECT_EQ(ads->showCount, 1);
  EXPECT_EQ(Count(Events(), "user_relaod"), 1);
  EXPECT_EQ(Played("pistol_reload", 0.5f), 1);
  EXPECT_TRUE(Anim()->GetBool("Reload"));
  EXPECT_EQ(w->Mag(), 12);
  EXPECT_EQ(HudText(), "11/60");  // the HUD waits for the reload's end

  InputFeed::Hold("Fire1", 1);
  Step(1);
  InputFeed::Release("Fire1");
  Step(1);
  EXPECT_EQ(w->Mag(), 12);  // no shot while reloading
  // The reload clip's end calls EndReloadWeapon: the HUD catches up and firing works again.
  Step(90);
  EXPECT_FALSE(Anim()->GetBool("Reload"));
  EXPECT_EQ(HudText(), "12/59");
  InputFeed::Hold("Fire1", 1);
  Step(1);
  EXPECT_EQ(w->Mag(), 11);
  EXPECT_EQ(ads->showCount, 1);
}

TEST_F(ShootingTest, TheWeaponIsPutAwayTenSecondsInAndTheChangeInputCyclesThroughHeldSlots) {
  BuildArmed(R"(, {"template": "Rifle", "position": [30, 0.2, 0]})");
  UntilHandedOver();
  EXPECT_EQ(Shooter()->ActiveWeapon(), 2);
  EXPECT_EQ(Anim()->GetInteger("Weapon"), 2);
  Step(400);  // 10 s after the shooter's first frame
  EXPECT_EQ(Shooter()->ActiveWeapon(), 0);
  EXPECT_EQ(Anim()->GetInteger("Weapon"), 0);
  EXPECT_FALSE(Shown("ScreenHUD/WeaponHUD"));
  EXPECT_EQ(Aiming()->crosshair.name(), "crosshair");
  // Only a long weapon: unarmed, 2, unarmed, one step per press of the axis.
  const int expected[] = {2, 0, 2};
  for (int slot : expected) {
    InputFeed::Hold("Change", 1);
    Step(3);
    InputFeed::Release("Change");
    Step(1);
    EXPECT_EQ(Shooter()->ActiveWeapon(), slot);
  }
  EXPECT_EQ(Aiming()->crosshair.name(), "crosshair_aim");
  EXPECT_TRUE(Shown("ScreenHUD/WeaponHUD"));
}

TEST_F(ShootingTest, TheGripComesFromTheCharactersRowAndPoliceAlwaysUseRowOne) {
  struct Case {
    const char* name;
    int police, character;
    int row;  // -1: none, the weapon keeps its placement
  };
  const Case cases[] = {
      {"character 0", 0, 0, 0}, {"character 2", 0, 2, 2}, {"police, character 2", 1, 2, 1},
      {"police, character 0", 1, 0, 1}, {"a character beyond the rows", 0, 7, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt("PoliceMode", c.police);
    PlayerPrefs::SetInt("SelectedCharacter", c.character);
    errorsExpected = true;  // a stored character the player does not have is the applier's to report
    BuildArmed(kFarPistol);
    UntilHandedOver();
    const InteractiveWeapon* w = Shooter()->WeaponIn(1);
    ASSERT_TRUE(w);
    if (c.row >= 0) {
      ExpectNear(w->transform()->localPosition(), w->rightHandPositionCharaterWise[c.row], 1e-5f);
      EXPECT_NEAR(Quaternion::Angle(w->transform()->localRotation(),
                                    Quaternion::Euler(w->relativeRotationCharaterWise[c.row])), 0, 1e-2);
    } else {
      EXPECT_EQ(CountLog("has no grip for character 7"), 1);
    }
    log.Clear();
    ClearScene();
  }
}

TEST_F(ShootingTest, TheArmsAreCorrectedAfterTheAnimationByWeaponAndAim) {
  struct Case {
    const char* name;
    const char* weapon;
    bool aim;
    Vector3 leftArm;  // added to the rest pose
  };
  const Case cases[] = {
      {"short weapon aimed", R"(, {"template": "Pistol", "position": [30, 0.2, 0]})", true, {-10, 0, 0}},
      {"short weapon unaimed", R"(, {"template": "Pistol", "position": [30, 0.2, 0]})", false, {0, 0, 0}},
      {"long weapon unaimed", R"(, {"template": "Rifle", "position": [30, 0.2, 0]})", false, {0, 0, -15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildArmed(c.weapon);
    const Vector3 rest = Anim()->GetBoneTransform(HumanBodyBones::LeftUpperArm)->localEulerAngles();
    UntilHandedOver();
    if (c.aim) Aim();
    const Transform* arm = Anim()->GetBoneTransform(HumanBodyBones::LeftUpperArm);
    // Read between frames: what the late step left.
    const Quaternion expected = Quaternion::Euler(rest + c.leftArm);
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), expected), 0, 0.05f);
    InputFeed::Release("Aim");
    ClearScene();
  }
}

}  // namespace
}  // namespace onfoot_tests
