// The vehicle spawner on the real gameplay scene: cars placed in front of
// the player by the panel, the keys and the rewards; the helicopters brought
// by their reward; getting into and out of a helicopter.
#include <cmath>
#include "platform/camera/camera.h"
#include "platform/car_physics/vehicle_camera.h"
#include "tests/vehicles/vehicles_fixture.h"

using namespace vehicles_tests;

namespace {

size_t Count(const std::vector<std::string>& events, const char* name) {
  return static_cast<size_t>(std::count(events.begin(), events.end(), name));
}

float YawOf(const GameObject* go) { return go->transform()->eulerAngles().y; }

TEST_F(VehiclesTest, APanelCarIsPlacedAheadParkedReportedAndBoardedEvenWithTheSpawnerHidden) {
  AdmobManager* ads = StartAds();
  Play();
  const Vector3 player = Player()->position();
  OpenCarPanel();
  Click("CarSpawner", "SpawnSpecificCar", 3);
  ASSERT_EQ(Cars().size(), 1u);
  GameObject* car = Cars()[0]->gameObject();
  EXPECT_EQ(car->name(), "PoliceCar(Clone)");
  // 10 ahead (the player faces +z), 0.5 above the road.
  EXPECT_EQ(car->transform()->position(), player + Vector3(0, 0.5f, 10));
  EXPECT_LE(std::fabs(engine::Mathf::DeltaAngle(0, YawOf(car))), 5.0f);
  EXPECT_FALSE(Cars()[0]->canControl);
  EXPECT_TRUE(Cars()[0]->handbrake());
  EXPECT_EQ(ads->showCount, 1);  // the interstitial
  EXPECT_FALSE(Shown("VehicleCanvas/CarSelection"));
  EXPECT_FALSE(Shown("VehicleCanvas/CarSelection/CarPanel1"));
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  Frames(5);
  EXPECT_FALSE(Boarding()->IsPlayerInCar());
  Frames(1);  // 0.1 s after the spawn
  EXPECT_TRUE(Boarding()->IsPlayerInCar());
  EXPECT_EQ(Boarding()->GetCurrentCar(), car);
  EXPECT_EQ(Count(Events(), "spawn_car3"), 1u);
  // While the spawner is hidden its keys are not read.
  Key("1", 2);
  EXPECT_EQ(Cars().size(), 1u);
}

TEST_F(VehiclesTest, TheKeysSpawnOneCarAFrameTheLowestKeyWinningAndReportNothing) {
  StartAds();
  Play();
  engine::InputFeed::Press("2");
  engine::InputFeed::Press("1");
  Frames(1);
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars()[0]->gameObject()->name(), "Sedan(Clone)");  // car 0
  EXPECT_EQ(Spawner()->currentCarIndex, 0);
  Key("3");
  EXPECT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Spawner()->currentCarIndex, 2);
  Click("CarSpawner", "SpawnCar");  // the plain spawn button places car 2 again
  EXPECT_EQ(Cars().size(), 3u);
  Spawner()->SetSelectedCar(41);
  Spawner()->SetSelectedCar(42);  // off the list: ignored
  Spawner()->SetSelectedCar(-1);
  EXPECT_EQ(Spawner()->currentCarIndex, 41);
  for (const std::string& e : Events()) EXPECT_EQ(e.rfind("spawn_", 0), std::string::npos) << e;
}

TEST_F(VehiclesTest, ASpawnWhileDrivingIsParkedAndThePlayerStaysInItsCar) {
  Play();
  Key("1", 8);
  ASSERT_TRUE(Boarding()->IsPlayerInCar());
  GameObject* first = Boarding()->GetCurrentCar();
  Key("2", 8);
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Boarding()->GetCurrentCar(), first);
  auto* second = Cars()[1];
  EXPECT_EQ(second->gameObject()->name(), "Hatchback(Clone)");
  EXPECT_FALSE(second->canControl);
  EXPECT_FALSE(second->enabled() && second->GetComponent<engine::CarInputManager>()->enabled());
}

TEST_F(VehiclesTest, WithNothingBelowTheRayTheCarStaysAtTheRaysStart) {
  Play();
  PlayerObject()->GetComponent<engine::Rigidbody>()->isKinematic = true;
  PlacePlayer({-25, 80, -5});  // 80 above the open ground: the 50-unit ray finds nothing
  Key("1");
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars()[0]->transform()->position(), Vector3(-25, 80.5f, 5));
}

TEST_F(VehiclesTest, WithoutABoardingManagerTheMainVehicleCameraFollowsTheNewCar) {
  Play();
  At("PlayerCamera")->SetActive(false);
  At("VehicleCamera")->SetActive(true);  // now the main camera
  ASSERT_EQ(engine::Camera::main()->gameObject(), At("VehicleCamera"));
  auto* follow = At("VehicleCamera")->GetComponent<engine::VehicleCamera>();
  Key("1");
  EXPECT_EQ(follow->target.get(), nullptr);  // a linked manager boards it instead
  Spawner()->enterExitManager = nullptr;
  Key("2");
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(follow->target.get(), Cars()[1]);
  Frames(8);  // only the first one is boarded, by its routine
  EXPECT_EQ(Boarding()->GetCurrentCar(), Cars()[0]->gameObject());
}

TEST_F(VehiclesTest, TheTankAndMonsterCarComeWithTheirRewardAndTheTankEventEvenWhenTheyAreMissing) {
  struct Case {
    size_t cars;  // entries kept in the car list
    int option;
    const char* spawned;  // null: nothing
  };
  const Case cases[] = {{42, 4, "Tank(Clone)"}, {42, 5, "MonsterCar(Clone)"}, {40, 4, nullptr}, {41, 5, nullptr}};
  AdmobManager* ads = StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cars << " cars, option " << c.option);
    Play();
    const auto before = Events();
    Spawner()->spawnableCars.resize(c.cars);
    OpenCarPanel();
    Click("CarSpawner", c.option == 4 ? "spawnTank" : "spawnMonsterCar");
    EXPECT_EQ(ads->Option, c.option);  // set right after the ad was started
    ads->Reward();
    ASSERT_EQ(Cars().size(), c.spawned ? 1u : 0u);
    if (c.spawned) {
      EXPECT_EQ(Cars()[0]->gameObject()->name(), c.spawned);
    }
    EXPECT_FALSE(Shown("VehicleCanvas/CarSelection/CarPanel1"));
    EXPECT_TRUE(Shown("VehicleCanvas/CarSelection"));
    const auto after = Events();
    EXPECT_EQ(Count(after, "spawn_tank") - Count(before, "spawn_tank"), 1u);
    EXPECT_EQ(Count(after, "rewarded_reward") - Count(before, "rewarded_reward"), 1u);
  }
  EXPECT_EQ(ads->showCount, 0);  // no interstitial
}

TEST_F(VehiclesTest, AHelicopterIsStagedHiddenAndShownAheadOfWhereThePlayerIsWhenItsRewardArrives) {
  AdmobManager* ads = StartAds();
  Play();
  GameObject* heli = At("Helicopters/Heli1");
  const Vector3 stage = Player()->position() + Vector3(0, 0.5f, 10);
  Click("CarSpawner", "SpawnHeli", 1);
  EXPECT_EQ(ads->Option, 1);
  EXPECT_EQ(Spawner()->heliIndex, 1);
  EXPECT_FALSE(heli->activeSelf());
  EXPECT_EQ(heli->transform()->position(), stage);
  // The player walks on during the ad.
  PlacePlayer({-25, 0, -5}, 90);
  ads->Reward();
  EXPECT_TRUE(heli->activeSelf());
  EXPECT_LT(Vector3::Distance(heli->transform()->position(), {-15, 0.5f, -5}), 1e-4f);
  EXPECT_FALSE(Shown("Helicopters/Heli0"));
  // Asked for again: the same helicopter moves; none is made.
  PlacePlayer({-25, 0, 20}, 0);
  Click("CarSpawner", "SpawnHeli", 1);
  ads->Reward();
  EXPECT_EQ(heli->transform()->position(), Vector3(-25, 0.5f, 30));
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Heli").size(), 1u);
  EXPECT_EQ(Count(Events(), "spawn_heli_1"), 2u);
}

TEST_F(VehiclesTest, EnteringAndLeavingAHelicopterSwapsThePlayerForItsControlsAndCamera) {
  Play();
  GameObject* heli = At("Helicopters/Heli0");
  heli->SetActive(true);
  heli->transform()->SetPositionAndRotation({-30, 0, 10}, engine::Quaternion::Euler(0, 90, 0));
  PlacePlayer({-36, 0, 10});  // in its trigger volume
  Seconds(0.5);
  Spawner()->heli = heli->GetComponent<HelicopterController>();
  Spawner()->EnterHeli();
  EXPECT_FALSE(PlayerObject()->activeSelf());
  EXPECT_FALSE(Shown("VehicleCanvas/PlayerControls"));
  EXPECT_FALSE(At("VehicleCanvas/PlayerControls/BtnEnterHeli")->activeSelf());
  EXPECT_TRUE(Shown("VehicleCanvas/HeliControls"));
  EXPECT_FALSE(Shown("PlayerCamera"));
  EXPECT_TRUE(Shown("HeliCamera"));
  EXPECT_TRUE(Heli(0)->IsPlayerIn);
  EXPECT_EQ(At("HeliCamera")->GetComponent<game::FollowTargetCamera>()->Target.get(), heli->transform());
  Frames(1);
  EXPECT_TRUE(Shown("VehicleCanvas/HeliControls/BtnExit0"));  // landed, with the player in
  EXPECT_FALSE(Shown("VehicleCanvas/HeliControls/BtnExit1"));

  Heli(0)->SetEngineForce(4);
  Click("CarSpawner", "ExitHeli");
  EXPECT_TRUE(PlayerObject()->activeSelf());
  EXPECT_TRUE(Shown("VehicleCanvas/PlayerControls"));
  EXPECT_TRUE(Shown("VehicleCanvas/PlayerControls/BtnEnterHeli"));
  EXPECT_FALSE(Shown("VehicleCanvas/HeliControls"));
  EXPECT_TRUE(Shown("PlayerCamera"));
  EXPECT_FALSE(Shown("HeliCamera"));
  EXPECT_FALSE(Heli(0)->IsPlayerIn);
  // 2 to the helicopter's right (it faces +x, so its right is -z) and 1 ahead, 1.5 above the ground.
  EXPECT_EQ(Player()->position(), Vector3(-29, 1.5f, 8));
  EXPECT_EQ(Player()->eulerAngles().y, 0);  // the player keeps its rotation
  EXPECT_EQ(Heli(0)->EngineForce(), 4);     // and the helicopter its engine force
  EXPECT_EQ(Spawner()->heli.get(), Heli(0));
}

TEST_F(VehiclesTest, BrokenIndicesAndAMissingHelicopterAreLoggedAndChangeNothing) {
  AdmobManager* ads = StartAds();
  Play();
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* warning;
  };
  const Case cases[] = {
      {"current car beyond the list", [&] { Spawner()->currentCarIndex = 42; Spawner()->SpawnCar(); },
       "Car index 42 is outside the car list!"},
      {"negative current car", [&] { Spawner()->currentCarIndex = -1; Spawner()->SpawnCar(); },
       "Car index -1 is outside the car list!"},
      {"helicopter beyond the list", [&] { Spawner()->SpawnHeli(2); }, "No helicopter at index 2"},
      {"reward of a helicopter beyond the list", [&] { Spawner()->heliIndex = 7; Spawner()->Helireward(); },
       "No helicopter at index 7"},
      {"entering with no helicopter at hand", [&] { Spawner()->EnterHeli(); }, "No helicopter to enter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    ads->Option = 0;
    c.act();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    EXPECT_TRUE(Cars().empty());
    EXPECT_EQ(ads->Option, 0);
    EXPECT_TRUE(PlayerObject()->activeSelf());
    EXPECT_FALSE(Shown("Helicopters/Heli0"));
    EXPECT_FALSE(Shown("VehicleCanvas/HeliControls"));
  }
  // Leaving with no helicopter: the player gets up where it stands.
  const Vector3 standing = Player()->position();
  Spawner()->EnterHeli();
  Spawner()->ExitHeli();
  EXPECT_EQ(Player()->position(), standing);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No helicopter to leave"));

  // A car entry left empty: the interstitial is still asked for, but no spawn is reported.
  Spawner()->spawnableCars[5] = nullptr;
  Spawner()->SpawnSpecificCar(5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Car at index 5 is null!"));
  EXPECT_TRUE(Cars().empty());
  EXPECT_EQ(ads->showCount, 1);
  // An index off the list: nothing but the panels and the spawner hidden.
  At("VehicleCanvas/CarSelection")->SetActive(true);
  Spawner()->SpawnSpecificCar(99);
  EXPECT_EQ(ads->showCount, 1);
  EXPECT_FALSE(Shown("VehicleCanvas/CarSelection"));
  for (const std::string& e : Events()) EXPECT_EQ(e.rfind("spawn_car", 0), std::string::npos) << e;
}

}  // namespace
