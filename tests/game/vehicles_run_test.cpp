// The vehicles' scripted run, played headless as the executable plays it:
// the script checks what the player sees and where it walks with its expect
// steps; the distances between what it prints are measured here.
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "tests/game/script_run.h"

namespace {

using engine::Vector3;

// Every "position NAME = (x, y, z)" line, by name, in the order printed.
std::map<std::string, std::vector<Vector3>> PrintedPositions(const std::string& output) {
  std::map<std::string, std::vector<Vector3>> out;
  const std::regex line(R"(^position (\S+) = \(([^,]+), ([^,]+), ([^)]+)\)$)");
  std::istringstream lines(output);
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (std::regex_match(l, m, line)) out[m[1]].push_back({std::stof(m[2]), std::stof(m[3]), std::stof(m[4])});
  }
  return out;
}

float Level(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(VehiclesRunTest, CarAndHelicopterArePlayedThroughAndLandThePlayerWhereTheyShould) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("vehicles_run.txt");
  ASSERT_EQ(run.ExitCode(), 0) << run.Output();
  auto at = PrintedPositions(run.Output());
  const auto& car = at["Sedan(Clone)"];
  const auto& player = at["Player"];
  const auto& heli = at["Helicopters/Heli0"];
  ASSERT_EQ(car.size(), 2u);
  ASSERT_EQ(player.size(), 3u);
  ASSERT_EQ(heli.size(), 4u);

  // The script saw car 0 put where it should be, 10 ahead of start point 0.
  EXPECT_GE(Vector3::Distance(car[0], {5, 0.5f, -10}), 5);  // the throttle drove it
  // F: 2 to the car's right and 1 ahead of it (it faces about +z), 1.5 above the road.
  EXPECT_NEAR(Level(player[0], car[1]), std::sqrt(5.0f), 0.01f);
  EXPECT_GT(player[0].x - car[1].x, 1.5f);
  EXPECT_NEAR(player[0].y, 1.5f, 0.01f);

  // The helicopter's reward: 10 ahead of where the player stands, put 0.5
  // above the ground, where it has settled by the time the ad's close is over.
  EXPECT_NEAR(Level(heli[0], player[1]), 10, 0.01f);
  EXPECT_GT(heli[0].y, -0.05f);
  EXPECT_LT(heli[0].y, 0.51f);
  EXPECT_GT(heli[1].y, 5);             // the speed-up key lifted it
  EXPECT_NEAR(heli[2].y, 0, 0.05f);    // landed
  EXPECT_LT(Level(heli[2], heli[0]), 0.5f);
  // Out: 2 to its right and 1 ahead (it faces +z), 1.5 above the ground.
  EXPECT_LT(Vector3::Distance(player[2], heli[3] + Vector3(2, 1.5f, 1)), 0.01f);

  for (const char* line : {"Spawned Sedan at position", "Entered car: Sedan(Clone)", "Exited car"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
  const auto events = run.EventNames();
  EXPECT_NE(std::find(events.begin(), events.end(), "spawn_heli_0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "rewarded_reward"), events.end());
}

}  // namespace
