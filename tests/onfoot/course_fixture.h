#pragma once
// The game's target course, hint zones, tutorial and help panels (their
// templates from the game's content) on open ground, with a player body that
// is put where the test wants it. Shots arrive as the shooter sends them: the
// message "HitCallback" with a DamageInfo, upwards from the collider hit.
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include "app/game_types.h"
#include "onfoot/damage_info.h"
#include "onfoot/interactive_switch.h"
#include "onfoot/target_health.h"
#include "onfoot/time_trial_manager.h"
#include "platform/audio/audio_log.h"
#include "platform/core/json.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/game_scene_fixture.h"

namespace receivers_tests {

using namespace engine;
using game::InteractiveSwitch;
using game::TargetHealth;
using game::TimeTrialManager;

class CourseTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::RegisterGameTypes();
  }
  void TearDown() override {
    // Nothing may go wrong unnoticed: no exception in a callback, no broken reference.
    for (const LogEntry& e : log.Entries()) {
      if (e.level == LogLevel::Error && !Allowed(e.message)) ADD_FAILURE() << e.message;
    }
    GameSceneTest::TearDown();
  }

  // Open ground and the player, then `extra` (objects in the scene format).
  void Build(std::string_view extra = R"({"template": "ScreenHUD"}, {"template": "ControlsTutorial"},
                                          {"template": "TargetCourse"})") {
    const std::string doc = std::string(R"({"objects": [
      {"name": "Ground", "position": [0, -1, 0],
       "components": [{"type": "BoxCollider", "size": [200, 1, 200], "center": [0, 0.5, 0]}]},
      {"name": "Player", "tag": "Player", "position": [0, 0, -30],
       "components": [{"type": "Rigidbody", "isKinematic": true},
                      {"type": "CapsuleCollider", "height": 1.8, "radius": 0.4, "center": [0, 0.9, 0]}]})") +
                            (extra.empty() ? "" : ", ") + std::string(extra) + "]}";
    world().BuildObjects(ParseJson(doc), "course test");
    Run(1);
  }
  // Frames of frameSeconds each.
  void Run(int frames) { world().RunFrames(frames, frameSeconds); }
  void RunSeconds(double seconds) { Run(static_cast<int>(seconds / frameSeconds + 0.5)); }

  GameObject* Player() { return At("Player"); }
  // The player stands at `position`; the physics steps report what it now touches.
  void MoveTo(Vector3 position) {
    Player()->transform()->SetPosition(position);
    Run(3);
  }
  void StepOn(std::string_view switchPath) { MoveTo(At(switchPath)->transform()->position()); }
  void MoveAway() { MoveTo({0, 0, -30}); }

  // One shot as the shooter makes it: from the collider of the target's board.
  void Hit(std::string_view target, float damage) {
    auto* board = At(std::string(target) + "/Board")->GetComponent<BoxCollider>();
    game::DamageInfo info;
    info.location = board->transform()->position();
    info.direction = Vector3::forward();
    info.damage = damage;
    info.bodyPart = board;
    board->gameObject()->SendMessageUpwards("HitCallback", info);
  }

  TargetHealth* Target(std::string_view path) { return At(path)->GetComponent<TargetHealth>(); }
  InteractiveSwitch* Switch(std::string_view path) { return At(path)->GetComponent<InteractiveSwitch>(); }
  TimeTrialManager* Timer() { return At("TargetCourse/Timer")->GetComponent<TimeTrialManager>(); }
  // Can be seen and stepped on.
  bool SwitchShown(std::string_view path) {
    return At(path)->GetComponent<BoxCollider>()->enabled() && At(path)->GetComponent<MeshRenderer>()->enabled();
  }
  // Plays of `clip` at a point since the audio record was last cleared.
  static int Plays(std::string_view clip) {
    int n = 0;
    for (const AudioEvent& e : AudioLog::Events()) n += e.kind == "at_point" && e.clip == clip;
    return n;
  }

  double frameSeconds = 1.0 / 60;

  // An error line with this text is what the test expects.
  void AllowError(std::string text) { allowed_.push_back(std::move(text)); }

 private:
  bool Allowed(const std::string& message) const {
    for (const std::string& a : allowed_) {
      if (message.find(a) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> allowed_;
};

}  // namespace receivers_tests
