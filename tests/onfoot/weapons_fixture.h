#pragma once
// The on-foot player armed as the gameplay scene arms it: the weapon HUD,
// the pick-up prompt, the shot effects and weapons from the game's
// templates, and a board to shoot at whose parent hears every hit.
#include <string>
#include <vector>
#include "ads/admob_manager.h"
#include "onfoot/aim_behaviour.h"
#include "onfoot/damage_info.h"
#include "onfoot/interactive_weapon.h"
#include "onfoot/shoot_behaviour.h"
#include "onfoot/weapon_ui_manager.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/audio/audio_log.h"
#include "platform/engine/time.h"
#include "platform/input/input_feed.h"
#include "tests/onfoot/onfoot_fixture.h"
#include "tests/support/gameplay_fixture.h"

namespace onfoot_tests {

using game::AimBehaviour;
using game::DamageInfo;
using game::InteractiveWeapon;
using game::ShootBehaviour;
using game::WeaponType;

// Hears the hits sent upward from a collider below it.
class HitProbe : public Component {
 public:
  static void Describe(TypeBuilder<HitProbe>& t) { t.Method("HitCallback", &HitProbe::HitCallback); }
  void HitCallback(DamageInfo info) { hits.push_back(info); }
  std::vector<DamageInfo> hits;
};

// The HUD, the prompt and the effects of the gameplay scene.
inline constexpr const char* kArmoury = R"(,
  {"name": "GameController", "tag": "GameController", "children": [{"template": "PickupHUD"}]},
  {"name": "ScreenHUD", "components": [{"type": "Canvas"}, {"type": "WeaponUIManager"}],
   "children": [{"template": "WeaponHUD"}]},
  {"name": "Effects", "children": [{"template": "MuzzleFlash"}, {"template": "Tracer", "name": "Shot"},
                                   {"template": "Sparks"}]})";
// A pistol lying far from the player, out of reach of its pick-up zone.
inline constexpr const char* kFarPistol = R"(, {"template": "Pistol", "position": [30, 0.2, 0]})";
// A board 10 units ahead whose parent hears the hits on it.
inline constexpr const char* kTarget = R"(,
  {"name": "Target", "position": [0, 0, 10], "components": [{"type": "HitProbe"}],
   "children": [{"name": "Board", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider", "size": [6, 8, 0.2]}]}]})";

class WeaponsTest : public OnFootTest {
 protected:
  void SetUp() override {
    OnFootTest::SetUp();
    TypeRegistry::Register<HitProbe>("HitProbe");
    QuickAnalytics();
    AudioLog::Clear();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    OnFootTest::TearDown();
    game::AdmobManager::initializeOnce = false;
  }

  // The player with its shooter wired to the effects, and `objects` (weapons, targets) in the scene.
  void BuildArmed(const std::string& objects = std::string(kFarPistol) + kTarget) {
    Build(kMoveAxes, std::string(kArmoury) + objects,
          R"(, {"type": "ShootBehaviour", "muzzleFlash": "Effects/MuzzleFlash", "shot": "Effects/Shot",
                "sparks": "Effects/Sparks"})");
    // Shown as the character applier shows the stored character, so that the hand holds a live weapon.
    At("Player/Characters/Character0")->SetActive(true);
  }
  // Runs until the weapons lying in the level have been handed over (2 s after their first frame).
  void UntilHandedOver() { Step(101); }
  // Holds the aim axis until the camera has settled on the shoulder.
  void Aim(int frames = 60) {
    InputFeed::Hold("Aim", 1);
    Step(frames);
  }

  ShootBehaviour* Shooter() { return PlayerObject()->GetComponent<ShootBehaviour>(); }
  AimBehaviour* Aiming() { return PlayerObject()->GetComponent<AimBehaviour>(); }
  InteractiveWeapon* Weapon(std::string_view path) { return At(path)->GetComponent<InteractiveWeapon>(); }
  HitProbe* Hits() { return At("Target")->GetComponent<HitProbe>(); }
  std::string HudText() { return TextAt("ScreenHUD/WeaponHUD/Data/Label"); }
  static int Played(std::string_view clip, float volume) {
    int n = 0;
    for (const AudioEvent& e : AudioLog::Events()) n += e.clip == clip && e.volume == volume;
    return n;
  }
  static int Count(const std::vector<std::string>& events, std::string_view name) {
    int n = 0;
    for (const std::string& e : events) n += e == name;
    return n;
  }
  int CountLog(std::string_view text) {
    int n = 0;
    for (const LogEntry& e : log.Entries()) n += e.message.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> Events() {
    EXPECT_TRUE(AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return AnalyticsSdk::ReceivedEventNames();
  }
};

}  // namespace onfoot_tests
