// The device-memory tier and the missions that act on the ambient traffic.
#include "level/optimizer.h"
#include "platform/device/system_info.h"
#include "platform/traffic/waypoint_traffic.h"
#include "tests/level/level_fixture.h"

using namespace level_tests;

namespace {

// Sets the device's memory size, loads a level and lets game time run, then checks what is left of
// the traffic and the city details. The size has to be set before the first frame, which reads it
// and either removes these objects or starts the wait for the traffic. The mission tests rely on
// the larger tier, because without it there would be no waypoint traffic to inspect.
const char* const kDetails[] = {"City/Details/Trees", "City/Details/StreetLamps", "City/Details/Benches",
                                "City/Details/Fountain"};

// Null when the traffic has been removed. An inactive object is still found, so a result does not
// mean that the traffic is running.
engine::WaypointTraffic* Waypoints() {
  GameObject* go = engine::World::Get().FindByPath("Traffic/WaypointTraffic");
  return go ? go->GetComponent<engine::WaypointTraffic>() : nullptr;
}

TEST_F(LevelTest, ADeviceWithFourGigabytesGetsTheTrafficFiveSecondsInAndKeepsTheDetails) {
  // The smallest size that keeps the traffic; 3999, tested below, loses it.
  engine::SystemInfo::SetSystemMemorySize(4000);
  PlayLevel(1);
  EXPECT_TRUE(log.Contains("Total System RAM: 4000 MB"));
  Seconds(4.9);
  EXPECT_FALSE(Shown("Traffic"));
  // Brings the total to 5.05 s, just past the five-second wait that 4.9 s had not used up.
  Seconds(0.15);
  EXPECT_TRUE(Shown("Traffic"));
  for (const char* detail : kDetails) EXPECT_TRUE(Shown(detail)) << detail;
  // The traffic really drives: cars along the roads, vehicles round the waypoints.
  const Vector3 before = At("Traffic/SplineTraffic/Car1")->transform()->position();
  Seconds(10);
  EXPECT_GT(Vector3::Distance(At("Traffic/SplineTraffic/Car1")->transform()->position(), before), 50.0f);
  EXPECT_GE(Waypoints()->Vehicles().size(), 3u);
}

TEST_F(LevelTest, TheTrafficsWaitStandsStillWhileTheGameIsPaused) {
  engine::SystemInfo::SetSystemMemorySize(4000);
  PlayLevel(1);
  Click("GameManager", "BtnPause");
  // Twice the whole wait, so a timer running on real time would have switched the traffic on by
  // now.
  Seconds(10);
  EXPECT_FALSE(Shown("Traffic"));
  Click("GameManager", "BtnResume");
  Seconds(4.9);
  EXPECT_FALSE(Shown("Traffic"));
  Seconds(0.15);
  EXPECT_TRUE(Shown("Traffic"));
}

TEST_F(LevelTest, ADeviceWithLessLosesTheTrafficAndTheDetailsAtOnce) {
  engine::SystemInfo::SetSystemMemorySize(3999);
  Load({{"_Level", 1}});
  // An empty entry in the list is passed over.
  auto* optimizer = engine::FindObjectOfType<game::Optimizer>();
  // Placed between real entries, so the details after the gap must still be removed for the test
  // to pass.
  optimizer->highObjects.insert(optimizer->highObjects.begin() + 1, nullptr);
  Frames(1);
  EXPECT_TRUE(log.Contains("Total System RAM: 3999 MB"));
  EXPECT_EQ(world().FindByPath("Traffic"), nullptr);
  for (const char* detail : kDetails) EXPECT_EQ(world().FindByPath(detail), nullptr) << detail;
  // Only the listed children go; the object that holds them stays.
  EXPECT_NE(world().FindByPath("City/Details"), nullptr);
  EXPECT_TRUE(Shown("Levels/Level1"));
}

TEST_F(LevelTest, MissionsSevenToTenLeaveTheWaypointTrafficOneVehicleOfTheirKind) {
  engine::SystemInfo::SetSystemMemorySize(8000);
  struct Case {
    int level;
    const char* vehicle;  // null: the scene's mix
  };
  // Level 6 is the control: it keeps the scene's mix and must show more than one vehicle.
  const Case cases[] = {{7, "TrafficPolice(Clone)"}, {8, "TrafficTaxi(Clone)"}, {9, "TrafficBus(Clone)"},
                        {10, "TrafficTruck(Clone)"}, {6, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PlayLevel(c.level);
    EXPECT_TRUE(log.Contains("******* Level NO : " + std::to_string(c.level)));
    // Covers the five-second wait and leaves about fifteen seconds for vehicles to appear, enough
    // to exceed a cap of one if it were not kept.
    Seconds(20);
    const auto vehicles = Waypoints()->Vehicles();
    if (!c.vehicle) {
      EXPECT_GT(vehicles.size(), 1u);
      continue;
    }
    EXPECT_EQ(Waypoints()->maxVehicles, 1);
    // Must hold before the first element is read below.
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0]->name(), c.vehicle);
  }
}

TEST_F(LevelTest, MissionThreeSwitchesItsObjectOn) {
  Load({{"_Level", 3}});
  EXPECT_FALSE(At("Levels/Level3/Dogs")->activeSelf());
  Frames(1);
  EXPECT_TRUE(Shown("Levels/Level3/Dogs"));
}

}  // namespace
