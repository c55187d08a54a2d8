#pragma once
// The on-foot player as the gameplay scene builds it (its template, camera
// rig and touch controls from the game's content) on open ground, driven by
// the touch input a player would give. Frames here last one physics step
// each, so that every frame runs exactly one step.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/game_types.h"
#include "onfoot/basic_behaviour.h"
#include "onfoot/fly_behaviour.h"
#include "onfoot/generic_behaviour.h"
#include "onfoot/move_behaviour.h"
#include "onfoot/third_person_orbit_cam.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/json.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/input/input_feed.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/game_scene_fixture.h"

namespace onfoot_tests {

using namespace engine;
using game::BasicBehaviour;
using game::FlyBehaviour;
using game::GenericBehaviour;
using game::MoveBehaviour;
using game::ThirdPersonOrbitCam;

// The movement and look axes of the gameplay scene's controls.
inline constexpr const char* kMoveAxes =
    R"("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Analog X", "Analog Y", "Mouse ScrollWheel")";
// The axes that aiming and the shooter read, which every test's controls provide.
inline constexpr const char* kWeaponAxes = R"("Aim", "Fire1", "Change")";
inline constexpr double kFrameSeconds = 0.02;  // the physics step, and a frame here
inline constexpr float kStep = 0.02f;

// A behaviour that only writes down when the manager runs it, as aiming
// (which overrides) or cover (which registers itself and locks) would be run.
class ProbeBehaviour : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<ProbeBehaviour>& t) { t.Inherit<GenericBehaviour>(); }
  std::vector<std::string>* calls = nullptr;
  void LocalFixedUpdate() override { Note("fixed"); }
  void LocalLateUpdate() override { Note("late"); }
  void OnOverride() override { Note("override"); }
  void SetCanSprint(bool allowed) { canSprint = allowed; }
  void Note(const std::string& what) {
    if (calls) calls->push_back(label + "." + what);
  }
  std::string label;
};
// Two more classes, so that each has a code of its own.
class AimProbe : public ProbeBehaviour {
 public:
  static void Describe(TypeBuilder<AimProbe>& t) { t.Inherit<ProbeBehaviour>(); }
};
class CoverProbe : public ProbeBehaviour {
 public:
  static void Describe(TypeBuilder<CoverProbe>& t) { t.Inherit<ProbeBehaviour>(); }
};

// The body's velocity after the frame's physics step (Update comes after
// the steps) and after the animation (LateUpdate), which sets it anew.
class VelocityProbe : public Component {
 public:
  static void Describe(TypeBuilder<VelocityProbe>&) {}
  Vector3 afterStep, afterAnimation;
  void Update() override { afterStep = GetComponent<Rigidbody>()->velocity(); }
  void LateUpdate() override { afterAnimation = GetComponent<Rigidbody>()->velocity(); }
};

class OnFootTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::RegisterGameTypes();
    TypeRegistry::Register<ProbeBehaviour>("ProbeBehaviour");
    TypeRegistry::Register<AimProbe>("AimProbe");
    TypeRegistry::Register<CoverProbe>("CoverProbe");
    TypeRegistry::Register<VelocityProbe>("VelocityProbe");
  }
  void TearDown() override {
    // The player's set-up is sound: nothing it does logs an error, but where a test breaks it on purpose.
    if (!errorsExpected) {
      for (const LogEntry& e : log.Entries()) {
        // Without an ad network in the build, the ads a reload asks for fail to load.
        if (e.level == LogLevel::Error && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0) ADD_FAILURE() << e.message;
      }
    }
    InputFeed::Reset();
    GameSceneTest::TearDown();
  }
  bool errorsExpected = false;

  // Builds the ground, the player at the origin facing +z, its camera and the
  // touch controls (`axes`: the ones they provide, with the aiming and firing
  // axes always there), and runs the first frame. `playerComponents` are more
  // entries for the player's components, each after a comma.
  void Build(const std::string& axes = kMoveAxes,
             const std::string& extraObjects = "", const std::string& playerComponents = "") {
    const std::string doc = R"({"objects": [
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
      {"template": "Player", "name": "Player",
       "components": [{"type": "BasicBehaviour", "playerCamera": "PlayerCamera"}, {"type": "VelocityProbe"})" +
                            playerComponents + R"(]},
      {"name": "PlayerCamera", "tag": "MainCamera",
       "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "ThirdPersonOrbitCam", "player": "Player"}]},
      {"name": "TouchControls", "components": [{"type": "TouchControls", "axes": [)" +
                            axes + ", " + kWeaponAxes + "]}]}" + extraObjects + "]}";
    world().BuildObjects(ParseJson(doc), "on-foot test");
    Step();
  }

  void Step(int frames = 1) { world().RunFrames(frames, kFrameSeconds); }
  // Destroys every object, so that a table's next case can Build afresh.
  void ClearScene() {
    std::vector<GameObject*> roots;
    world().ForEachObject(
        [&](GameObject* go) {
          if (!go->transform()->parent()) roots.push_back(go);
          return true;
        },
        true);
    for (GameObject* go : roots) world().DestroyImmediate(go);
  }

  GameObject* PlayerObject() { return At("Player"); }
  Transform* Player() { return PlayerObject()->transform(); }
  BasicBehaviour* Manager() { return PlayerObject()->GetComponent<BasicBehaviour>(); }
  MoveBehaviour* Move() { return PlayerObject()->GetComponent<MoveBehaviour>(); }
  FlyBehaviour* Fly() { return PlayerObject()->GetComponent<FlyBehaviour>(); }
  Rigidbody* Body() { return PlayerObject()->GetComponent<Rigidbody>(); }
  Animator* Anim() { return PlayerObject()->GetComponent<Animator>(); }
  CapsuleCollider* Capsule() { return PlayerObject()->GetComponent<CapsuleCollider>(); }
  VelocityProbe* Velocity() { return PlayerObject()->GetComponent<VelocityProbe>(); }
  Transform* CameraTransform() { return At("PlayerCamera")->transform(); }
  ThirdPersonOrbitCam* OrbitCam() { return At("PlayerCamera")->GetComponent<ThirdPersonOrbitCam>(); }
  Camera* CameraComponent() { return At("PlayerCamera")->GetComponent<Camera>(); }

  // A probe behaviour on the player, started and subscribed as a behaviour does on its first frame.
  template <class P = ProbeBehaviour>
  P* AddProbe(const std::string& label, std::vector<std::string>* calls) {
    auto* p = PlayerObject()->AddComponent<P>();
    p->label = label;
    p->calls = calls;
    Manager()->SubscribeBehaviour(p);
    return p;
  }

  static void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }

  // The player's yaw in degrees, in (-180, 180].
  float Yaw() { return Mathf::DeltaAngle(0, Player()->eulerAngles().y); }
};

}  // namespace onfoot_tests
