// The reward dispatch in the gameplay scene: what each option grants, in
// which order with its event, and that the option is never used up.
#include "tests/vehicles/vehicles_fixture.h"

using namespace vehicles_tests;

namespace {

TEST_F(VehiclesTest, EachPayOutGrantsWhatTheOptionSelectsAndTheShopsGrantsAreMissedHere) {
  struct Case {
    int option;
    size_t cars;              // spawned by two pay-outs
    bool heliShown;
    const char* warning;      // null: none
    const char* firstEvent;   // of the two that a helicopter or tank pay-out sends
  };
  const Case cases[] = {
      {0, 0, false, nullptr, nullptr},
      {1, 0, true, nullptr, "spawn_heli_0"},
      {2, 0, false, "No character shop in this scene: its reward is not granted", nullptr},
      {3, 0, false, "No character shop in this scene: its reward is not granted", nullptr},
      {4, 2, false, nullptr, "rewarded_reward"},
      {5, 2, false, nullptr, "rewarded_reward"},
      {9, 0, false, nullptr, nullptr},
  };
  AdmobManager* ads = StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Play();
    log.Clear();
    engine::AnalyticsSdk::ClearReceivedEvents();
    ads->Option = c.option;
    ads->Reward();
    ads->Reward();
    EXPECT_EQ(ads->Option, c.option);
    EXPECT_EQ(Cars().size(), c.cars);
    EXPECT_EQ(Shown("Helicopters/Heli0"), c.heliShown);
    EXPECT_EQ(log.Count("done"), 2u);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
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
