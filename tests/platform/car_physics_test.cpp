// The car-physics package: a car on its wheels, driven, steered, braked and
// parked; its input manager and the vehicle camera.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "platform/camera/register_types.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_input_manager.h"
#include "platform/car_physics/register_types.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/engine/layer_collisions.h"
#include "platform/input/input_feed.h"
#include "platform/input/touch_controls.h"
#include "tests/platform/physics_fixture.h"

using namespace engine;

namespace {

class CarPhysicsTest : public physics_test::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterCarPhysicsTypes();
    Box("Ground", {0, -0.5f, 0}, {600, 1, 600});
  }
  // A car of the game's build, dropped at `at` and left to settle.
  CarController* Car(Vector3 at, float yaw = 0) {
    GameObject* go = Object("Car", at);
    go->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    auto* shell = go->AddComponent<BoxCollider>();
    shell->size = {1.8f, 1.2f, 4.2f};
    shell->center = {0, 0.9f, 0};
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = 1200;
    rb->angularDrag = 0.5f;
    return go->AddComponent<CarController>();
  }
  // Drives `car` with these inputs for `seconds`, as its driver would each frame.
  void Drive(CarController* car, float throttle, float steering, bool handbrake, double seconds) {
    car->canControl = true;
    for (long i = 0; i < std::lround(seconds * 60); ++i) {
      car->SetInputs(throttle, steering, handbrake);
      Frames(1);
    }
  }
  static Vector3 Position(const CarController* car) { return car->transform()->position(); }
  static float Yaw(const CarController* car) { return car->transform()->eulerAngles().y; }
};

TEST_F(CarPhysicsTest, ACarSettlesOnItsWheelsAndStandsParked) {
  CarController* car = Car({0, 0.5f, 0});
  Seconds(2);
  EXPECT_EQ(car->groundedWheels(), 4);
  EXPECT_NEAR(Position(car).y, 0, 0.05f);  // the body rides on its springs, not on its shell
  // A parked car holds itself: a shove dies out within a few units.
  car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
  Seconds(2);
  EXPECT_LT(Position(car).z, 4);
  EXPECT_LT(car->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.05f);
  // Its controller switched off, it still stands on its wheels, braked.
  car->SetEnabled(false);
  const Vector3 before = Position(car);
  Seconds(1);
  EXPECT_LT(Vector3::Distance(Position(car), before), 0.02f);
}

TEST_F(CarPhysicsTest, ThrottleSteeringAndTheHandbrakeMoveTheCarAsADriverExpects) {
  struct Case {
    const char* name;
    float throttle, steering;
    float minMoved, maxMoved;  // straight-line distance after 3 s
    float yawSign;             // + right, - left, 0 straight on
  };
  const Case cases[] = {
      {"forward", 1, 0, 20, 30, 0},
      {"half throttle", 0.5f, 0, 8, 16, 0},
      {"reverse", -1, 0, 8, 16, 0},
      {"right", 1, 1, 5, 30, 1},
      {"left", 1, -1, 5, 30, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarController* car = Car({0, 0.2f, 0}, 90);  // facing +x
    Seconds(1);
    const Vector3 start = Position(car);
    Drive(car, c.throttle, c.steering, false, 3);
    const Vector3 moved = Position(car) - start;
    EXPECT_GE(moved.Magnitude(), c.minMoved);
    EXPECT_LE(moved.Magnitude(), c.maxMoved);
    const float turned = Mathf::DeltaAngle(90, Yaw(car));
    if (c.yawSign == 0) {
      EXPECT_NEAR(turned, 0, 1);
      EXPECT_EQ(moved.x > 0, c.throttle > 0);  // the way it faces, or back
    } else {
      EXPECT_GT(turned * c.yawSign, 20);
    }
    EXPECT_LE(std::fabs(car->ForwardSpeed()), car->maxSpeed);
    // The handbrake stops it within a few seconds, and holds it.
    Drive(car, 0, 0, true, 5);
    EXPECT_LT(car->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.1f);
    EXPECT_EQ(car->groundedWheels(), 4);
    world().DestroyImmediate(car->gameObject());
  }
}

TEST_F(CarPhysicsTest, WithControlOffOnlyAnExternalDriverKeepsItsInputs) {
  struct Case {
    bool canControl, externallyDriven;
    float throttle, steering;
    bool handbrake;
  };
  const Case cases[] = {
      {false, false, 0, 0, true},       // parked
      {true, false, 0.5f, -1, false},   // driven by the player
      {false, true, 0.5f, -1, false},   // driven by a bot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canControl << c.externallyDriven);
    CarController* car = Car({0, 0.5f, 0});
    car->canControl = c.canControl;
    car->externallyDriven = c.externallyDriven;
    car->SetInputs(0.5f, -1, false);
    Frames(1);
    EXPECT_EQ(car->throttle(), c.throttle);
    EXPECT_EQ(car->steering(), c.steering);
    EXPECT_EQ(car->handbrake(), c.handbrake);
    world().DestroyImmediate(car->gameObject());
  }
  // What is no number reads as none, what is out of range as the end of the range.
  CarController* car = Car({0, 0.5f, 0});
  car->SetInputs(std::numeric_limits<float>::quiet_NaN(), 7, false);
  EXPECT_EQ(car->throttle(), 0);
  EXPECT_EQ(car->steering(), 1);
  car->SetInputs(-std::numeric_limits<float>::infinity(), -3, false);
  EXPECT_EQ(car->throttle(), 0);
  EXPECT_EQ(car->steering(), -1);
}

TEST_F(CarPhysicsTest, TheInputManagerFeedsOnlyACarUnderControlFromItsNamedInputs) {
  CarController* car = Car({0, 0.5f, 0});
  auto* input = car->gameObject()->AddComponent<CarInputManager>();
  InputFeed::Hold("Vertical", 0.75f);
  InputFeed::Hold("Horizontal", -0.5f);
  Frames(2);
  EXPECT_EQ(car->throttle(), 0);  // parked: control off
  car->canControl = true;
  Frames(2);
  EXPECT_EQ(car->throttle(), 0);  // no on-screen control provides the axes yet
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no touch control provides the axis 'Vertical'"));
  GameObject* controls = Object("Driving controls", {});
  controls->SetActive(false);
  controls->AddComponent<TouchControls>()->axes = {"Vertical", "Horizontal"};
  controls->SetActive(true);
  Frames(1);
  EXPECT_EQ(car->throttle(), 0.75f);
  EXPECT_EQ(car->steering(), -0.5f);
  EXPECT_FALSE(car->handbrake());
  InputFeed::Hold("Handbrake");
  Frames(2);
  EXPECT_TRUE(car->handbrake());
  input->SetEnabled(false);
  InputFeed::Release("Handbrake");
  Frames(2);
  EXPECT_TRUE(car->handbrake());  // a disabled manager passes nothing on
}

TEST_F(CarPhysicsTest, WheelsStandOnlyOnWhatTheCarsLayerCollidesWith) {
  constexpr int kCars = 20, kDeck = 21;
  Box("Deck", {0, 1, 0}, {10, 0.2f, 10})->gameObject()->SetLayer(kDeck);
  CarController* car = Car({0, 1.6f, 0});
  car->gameObject()->SetLayer(kCars);
  Seconds(1);
  EXPECT_EQ(car->groundedWheels(), 4);
  EXPECT_NEAR(Position(car).y, 1.1f, 0.05f);  // on the deck
  LayerCollisions::Ignore(kCars, kDeck);
  Seconds(2);
  EXPECT_EQ(car->groundedWheels(), 4);
  EXPECT_NEAR(Position(car).y, 0, 0.05f);  // through it, onto the ground
}

TEST_F(CarPhysicsTest, FindAllSeesDisabledControllersButNotHiddenCars) {
  CarController* a = Car({0, 0.5f, 0});
  CarController* b = Car({10, 0.5f, 0});
  CarController* c = Car({20, 0.5f, 0});
  b->SetEnabled(false);
  c->gameObject()->SetActive(false);
  EXPECT_EQ(CarController::FindAll(), (std::vector<CarController*>{a, b}));
}

TEST_F(CarPhysicsTest, TheVehicleCameraFollowsTheCarItIsGivenFromBehind) {
  CarController* car = Car({0, 0.5f, 0}, 90);
  GameObject* plain = Object("Crate", {5, 0, 5});
  auto* camera = Object("Rig", {-50, 10, 0})->AddComponent<VehicleCamera>();
  camera->SetTarget(plain->transform());
  EXPECT_EQ(camera->target.get(), nullptr);  // no car controller: refused
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Crate' has no car controller to follow"));
  camera->SetTarget(car->transform());
  EXPECT_EQ(camera->target.get(), car);
  Seconds(3);
  const Vector3 wanted = Position(car) - Vector3(1, 0, 0) * camera->distance + Vector3(0, camera->height, 0);
  EXPECT_LT(Vector3::Distance(camera->transform()->position(), wanted), 0.05f);
  EXPECT_GT(Vector3::Dot(camera->transform()->forward(), Vector3(1, 0, 0)), 0.9f);
  camera->SetTarget(static_cast<Transform*>(nullptr));
  EXPECT_EQ(camera->target.get(), nullptr);
}

}  // namespace
