// The reward dispatch in the gameplay scene: what each option grants, in
// which order with its event, and that the option is never used up.
#include "platform/prefs/player_prefs.h"
#include "tests/vehicles/vehicles_fixture.h"

using namespace vehicles_tests;

namespace {

TEST_F(VehiclesTest, EachPayOutGrantsWhatTheOptionSelectsAndTheShopsLoaderIsMissedHere) {
  struct Case {
    int option;
    size_t cars;              // spawned by two pay-outs
    bool heliShown;
    int coins;                // stored by two pay-outs
    const char* line;         // null: none
    engine::LogLevel level;
    const char* firstEvent;   // of the two that a helicopter or tank pay-out sends
  };
  using engine::LogLevel;
  const Case cases[] = {
      {0, 0, false, 0, nullptr, LogLevel::Info, nullptr},
      {1, 0, true, 0, nullptr, LogLevel::Info, "spawn_heli_0"},
      // The coins of an ad watched while the shop was left are still the player's.
      {2, 0, false, 1000, "No character shop in this scene: the 500 rewarded coins are stored", LogLevel::Info,
       nullptr},
      {3, 0, false, 0, "No character shop in this scene: its reward is not granted", LogLevel::Warning, nullptr},
      {4, 2, false, 0, nullptr, LogLevel::Info, "rewarded_reward"},
      {5, 2, false, 0, nullptr, LogLevel::Info, "rewarded_reward"},
      {9, 0, false, 0, nullptr, LogLevel::Info, nullptr},
  };
  AdmobManager* ads = StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Play();
    log.Clear();
    engine::AnalyticsSdk::ClearReceivedEvents();
    engine::PlayerPrefs::SetInt("Coins", 0);
    ads->Option = c.option;
    ads->Reward();
    ads->Reward();
    EXPECT_EQ(ads->Option, c.option);
    EXPECT_EQ(Cars().size(), c.cars);
    EXPECT_EQ(Shown("Helicopters/Heli0"), c.heliShown);
    EXPECT_EQ(log.Count("done"), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), c.coins);
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.level, c.line));
    }
    const auto events = Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded_reward"), 2);
    // The helicopter arrives before the event, the tank and the monster car after it.
    if (c.firstEvent) {
      EXPECT_EQ(events[0], c.firstEvent);
    }
  }
}

}  // namespace
