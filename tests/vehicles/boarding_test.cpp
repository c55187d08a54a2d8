// Car boarding on the real gameplay scene: the nearest car, the enter and
// exit keys and buttons, what driving switches on and off, and where the
// player gets out.
#include "platform/car_physics/car_input_manager.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/car_physics/vehicle_scene_manager.h"
#include "tests/vehicles/vehicles_fixture.h"

using namespace vehicles_tests;

namespace {

class BoardingTest : public VehiclesTest {
 protected:
  // A parked car of the scene's kind at `at`, facing `yaw`, held where it is put.
  GameObject* CarAt(Vector3 at, float yaw = 0) {
    GameObject* car = engine::Instantiate(world().LoadTemplate("Sedan"), at, engine::Quaternion::Euler(0, yaw, 0));
    car->GetComponent<engine::Rigidbody>()->isKinematic = true;
    engine::Physics::SyncTransforms();
    return car;
  }
  // The player, held where it is put, on the open ground away from every trigger.
  void StandAt(Vector3 at) {
    PlayerObject()->GetComponent<engine::Rigidbody>()->isKinematic = true;
    PlacePlayer(at);
  }
  bool EnterButtonShown() { return Shown("VehicleCanvas/PlayerControls/BtnEnterCar"); }
};

TEST_F(BoardingTest, TheEnterButtonShowsForTheNearestCarStrictlyWithinThreeUnits) {
  struct Case {
    std::vector<float> distances;  // of each car from the player, along x
    int entered;                   // index of the car entered; -1 none
  };
  const Case cases[] = {{{2.9f, 1.0f}, 1}, {{3.0f}, -1}, {{2.99f}, 0}, {{2.0f, 2.0f}, 0}, {{}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distances.size() << " cars, entering " << c.entered);
    Play();
    StandAt({-25, 0, -5});
    std::vector<GameObject*> cars;
    for (float d : c.distances) cars.push_back(CarAt({-25 + d, 0, -5}));
    Frames(1);
    EXPECT_EQ(EnterButtonShown(), c.entered >= 0);
    // The enter button, pressed even while hidden.
    At("VehicleCanvas/PlayerControls/BtnEnterCar")->GetComponent<engine::Button>()->Click();
    if (c.entered < 0) {
      EXPECT_FALSE(Boarding()->IsPlayerInCar());
      continue;
    }
    EXPECT_TRUE(Boarding()->IsPlayerInCar());
    EXPECT_EQ(Boarding()->GetCurrentCar(), cars[static_cast<size_t>(c.entered)]);
  }
}

TEST_F(BoardingTest, DrivingSwitchesTheCarOnAndThePlayerOffAndLeavingReversesIt) {
  Play();
  StandAt({-25, 0, -5});
  GameObject* car = CarAt({-23, 0, -5}, 90);
  auto* controller = car->GetComponent<engine::CarController>();
  auto* input = car->GetComponent<engine::CarInputManager>();
  auto* scene = engine::VehicleSceneManager::Instance.get();
  Key("E");
  ASSERT_TRUE(Boarding()->IsPlayerInCar());
  EXPECT_TRUE(controller->canControl);
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(input->enabled());
  EXPECT_FALSE(PlayerObject()->activeSelf());
  EXPECT_FALSE(Shown("PlayerCamera"));
  EXPECT_TRUE(Shown("VehicleCamera"));
  EXPECT_EQ(At("VehicleCamera")->GetComponent<engine::VehicleCamera>()->target.get(), controller);
  EXPECT_EQ(scene->activePlayerVehicle.get(), controller);
  EXPECT_EQ(scene->activePlayerCamera.get(), At("VehicleCamera")->GetComponent<engine::VehicleCamera>());
  EXPECT_FALSE(Shown("VehicleCanvas/PlayerControls"));
  EXPECT_TRUE(Shown("VehicleCanvas/CarControls"));
  EXPECT_TRUE(Shown("VehicleCanvas/CarControls/BtnExitCar"));
  EXPECT_TRUE(log.Contains("Entered car: Sedan(Clone)"));

  At("VehicleCanvas/CarControls/BtnExitCar")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  EXPECT_FALSE(controller->canControl);
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(input->enabled());
  EXPECT_TRUE(controller->handbrake());
  EXPECT_TRUE(PlayerObject()->activeSelf());
  EXPECT_TRUE(Shown("PlayerCamera"));
  EXPECT_FALSE(Shown("VehicleCamera"));
  EXPECT_TRUE(Shown("VehicleCanvas/PlayerControls"));
  EXPECT_FALSE(Shown("VehicleCanvas/CarControls"));
  EXPECT_EQ(scene->activePlayerVehicle.get(), controller);  // left as it was
  EXPECT_TRUE(log.Contains("Exited car"));
  // The car just left is found again, its controller disabled.
  StandAt({-25, 0, -5});
  EXPECT_TRUE(EnterButtonShown());
  Key("E");
  EXPECT_EQ(Boarding()->GetCurrentCar(), car);
}

TEST_F(BoardingTest, ThePlayerGetsOutBesideTheCarOnTheGroundOrAtTheCarsHeightOverADrop) {
  struct Case {
    Vector3 car;
    float yaw;
    Vector3 exit;
  };
  const Case cases[] = {
      {{-25, 0, -5}, 0, {-23, 1.5f, -4}},    // flat ground: 2 right, 1 ahead, 1.5 up
      {{-25, 0, -5}, 90, {-24, 1.5f, -7}},   // facing +x: its right is -z
      {{-25, 30, -5}, 0, {-23, 31.5f, -4}},  // 30 above the ground: the 10-unit ray finds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << engine::ToString(c.car) << " yaw " << c.yaw);
    Play();
    StandAt(c.car - Vector3(1, 0, 0));
    GameObject* car = CarAt(c.car, c.yaw);
    Boarding()->EnterCar(car);
    Frames(1);
    Key("F");
    EXPECT_FALSE(Boarding()->IsPlayerInCar());
    EXPECT_LT(Vector3::Distance(Player()->position(), c.exit), 1e-3f) << engine::ToString(Player()->position());
    EXPECT_NEAR(Player()->eulerAngles().y, c.yaw, 1e-3f);  // facing the car's way
  }
}

TEST_F(BoardingTest, EAndFInOneFrameEnterAndLeaveWithinIt) {
  Play();
  StandAt({-25, 0, -5});
  CarAt({-23, 0, -5});
  engine::InputFeed::Press("E");
  engine::InputFeed::Press("F");
  Frames(1);
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  EXPECT_TRUE(log.Contains("Entered car: Sedan(Clone)"));
  EXPECT_TRUE(log.Contains("Exited car"));
  EXPECT_LT(Vector3::Distance(Player()->position(), {-21, 1.5f, -4}), 1e-3f);
  EXPECT_TRUE(PlayerObject()->activeSelf());
}

TEST_F(BoardingTest, ACarWithoutAControllerOrAMissingPlayerLeavesThePlayerOnFoot) {
  Play();
  StandAt({-25, 0, -5});
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({-24, 0, -5});
  Boarding()->EnterCar(crate);
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  EXPECT_TRUE(PlayerObject()->activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The car 'Crate' has no car controller"));
  // The car is gone while the player drives it: F puts the player down where it got in.
  GameObject* gone = CarAt({-24, 0, -5});
  Boarding()->EnterCar(gone);
  ASSERT_TRUE(Boarding()->IsPlayerInCar());
  world().DestroyImmediate(gone);
  Key("F");
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  EXPECT_TRUE(PlayerObject()->activeSelf());
  EXPECT_LT(Vector3::Distance(Player()->position(), {-25, 0, -5}), 1e-3f);
  // Without a player object there is nobody to find a car for.
  CarAt({-24, 0, -5});
  Boarding()->playerObject = nullptr;
  Frames(1);
  EXPECT_EQ(Boarding()->FindNearestCar(), nullptr);
  EXPECT_FALSE(EnterButtonShown());
}

}  // namespace
