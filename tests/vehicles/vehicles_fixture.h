#pragma once
// The real gameplay scene with its vehicles, played as a player plays it:
// keys and on-screen buttons pressed, the player moved by its transform,
// and what the player, the log and the analytics service see read back.
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <string_view>
#include "ads/admob_manager.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_input_manager.h"
#include "platform/core/json.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/input/input_feed.h"
#include "platform/input/touch_input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "tests/support/gameplay_fixture.h"
#include "vehicles/car_spawner.h"
#include "vehicles/enter_exit_manager.h"
#include "vehicles/helicopter/helicopter_controller.h"

namespace vehicles_tests {

using engine::GameObject;
using engine::Vector3;
using game::AdmobManager;
using game::CarSpawner;
using game::EnterExitManager;
using game::HelicopterController;

class VehiclesTest : public testing_support::GameplayTest {
 protected:
  // Loads the gameplay scene at start point 0 and lets the player come to rest on the ground.
  void Play() {
    engine::PlayerPrefs::SetInt("startposition", 0);
    ASSERT_TRUE(world().LoadSceneNow("GamePlay"));
    Seconds(0.5);
  }

  // The player's "Cars" button: the spawner's panel and its first page of cars.
  void OpenCarPanel() { At("VehicleCanvas/PlayerControls/BtnCars")->GetComponent<engine::Button>()->Click(); }

  CarSpawner* Spawner() { return CarSpawner::Instance.get(); }
  EnterExitManager* Boarding() { return At("VehicleManager")->GetComponent<EnterExitManager>(); }
  GameObject* PlayerObject() { return At("Player"); }
  engine::Transform* Player() { return PlayerObject()->transform(); }
  HelicopterController* Heli(int index) {
    return At("Helicopters/Heli" + std::to_string(index))->GetComponent<HelicopterController>();
  }
  // Every car controller in the scene.
  std::vector<engine::CarController*> Cars() { return engine::CarController::FindAll(); }
  // A keyboard key, down for one frame; `frames` frames are run.
  void Key(const char* key, int frames = 1) {
    engine::InputFeed::Press(key);
    Frames(frames);
  }
  // Puts the player there (facing +z) and lets the physics see it.
  void PlacePlayer(Vector3 at, float yaw = 0) {
    Player()->SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
    engine::Physics::SyncTransforms();
    Frames(3);
  }
  // The analytics events received so far (names as the service sends them).
  std::vector<std::string> Events() {
    EXPECT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return engine::AnalyticsSdk::ReceivedEventNames();
  }
};

}  // namespace vehicles_tests
