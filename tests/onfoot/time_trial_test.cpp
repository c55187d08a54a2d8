// The time trial's labels and its best time, kept in the stored preference
// "bestTime" across runs of the game; and the "n2" format its labels use.
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>
#include "onfoot/number_format.h"
#include "platform/engine/time.h"
#include "platform/prefs/player_prefs.h"
#include "tests/onfoot/course_fixture.h"

using namespace receivers_tests;

namespace {

// The expected texts follow the shortest decimal that reads back as the same float, not the
// float's binary value. 0.005f is stored a little below 0.005 and still shows "0.01", and
// 1234567.875f shows ".90" because its shortest form is 1234567.9.
TEST(NumberFormatTest, TwoDecimalsWithGroupsRoundedHalfAwayFromZero) {
  struct Case {
    float value;
    const char* shown;
  };
  // -0.001f rounds to zero and must lose its minus sign, while 999.995f must carry into a new
  // group.
  const Case cases[] = {
      {0, "0.00"},           {12.345f, "12.35"},   {12.344f, "12.34"},        {0.005f, "0.01"},
      {0.004f, "0.00"},      {1.5f, "1.50"},       {20, "20.00"},             {999.995f, "1,000.00"},
      {1234.5f, "1,234.50"}, {999999, "999,999.00"}, {1234567.875f, "1,234,567.90"},
      {-1.5f, "-1.50"},      {-0.001f, "0.00"},    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::FormatN2(c.value), c.shown) << c.value;
}

class TimeTrialTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    // 12.5 s is exactly 800 of these frames and 0.25 s is 16, so summed times carry no rounding
    // and can be compared with EXPECT_EQ.
    frameSeconds = 1.0 / 64;  // binary fractions: the times below are exact
  }
  // One timed run of `seconds`.
  void TimedRun(double seconds) {
    Timer()->StartTimer();
    RunSeconds(seconds);
    Timer()->EndTimer();
  }
  // Reads the text even while the label is hidden, which the checks right after waking rely on.
  std::string Best() { return TextAt("TargetCourse/Timer/Best"); }
  std::string Current() { return TextAt("TargetCourse/Timer/Current"); }
};

TEST_F(TimeTrialTest, TheBestTimeIsTheFirstRunAndThenOnlyAStrictlyFasterOne) {
  using Entry = PreferenceStore::Entry;
  struct Case {
    const char* what;
    std::optional<Entry> stored;
    // An empty text means that no usable time was stored; the warning check below depends on this.
    const char* bestAtWake;
    double run;
    bool replaced;
  };
  // A stored 0 counts as no run: it is shown as "0.00", yet a run of 30 s replaces it.
  const Case cases[] = {
      {"none stored", std::nullopt, "", 12.5, true},
      {"a slower best", Entry(20.0f), "20.00", 12.5, true},
      {"a faster best", Entry(10.0f), "10.00", 12.5, false},
      {"the same time", Entry(12.5f), "12.50", 12.5, false},
      {"no run yet", Entry(0.0f), "0.00", 30, true},
      {"whole seconds, as a script stores them", Entry(int32_t{20}), "20.00", 12.5, true},
      {"a negative time", Entry(-5.0f), "", 30, true},
      {"no number", Entry(std::numeric_limits<float>::quiet_NaN()), "", 30, true},
      {"text", Entry(std::string("fast")), "", 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    PlayerPrefs::DeleteAll();
    log.Clear();
    if (c.stored) {
      // Picks the setter by the type held, so an int32_t reaches the store as an integer and not
      // as a float.
      std::visit([](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, float>) PlayerPrefs::SetFloat("bestTime", v);
        else if constexpr (std::is_same_v<V, int32_t>) PlayerPrefs::SetInt("bestTime", v);
        else PlayerPrefs::SetString("bestTime", v);
      }, *c.stored);
    }
    // The timer reads the store on waking, so the entry has to be written before this.
    Build();
    EXPECT_EQ(Best(), c.bestAtWake);
    // With nothing stored there is no warning; it is due only when an entry exists and the label
    // stays empty.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "the stored best time is no time"),
              c.stored && std::string(c.bestAtWake).empty());
    EXPECT_EQ(Current(), "0.00");
    EXPECT_FALSE(Shown("TargetCourse/Timer/Best"));
    EXPECT_FALSE(Shown("TargetCourse/Timer/Current"));

    // std::get<float> would throw for another type, so a case with replaced = false must store a
    // float.
    const float best = c.replaced ? static_cast<float>(c.run) : std::get<float>(*c.stored);
    TimedRun(c.run);
    EXPECT_EQ(Timer()->totalTime, static_cast<float>(c.run));
    EXPECT_EQ(Timer()->startTime, 0);
    EXPECT_EQ(Timer()->bestTime, best);
    EXPECT_EQ(Best(), game::FormatN2(best));
    EXPECT_EQ(Current(), game::FormatN2(static_cast<float>(c.run)));
    // Entries compare by type as well as value: after the int32_t 20 is beaten, the store must
    // hold the float 12.5.
    if (c.replaced) EXPECT_EQ(PlayerPrefs::Store().Entries().at("bestTime"), Entry(best));
    else EXPECT_EQ(PlayerPrefs::Store().Entries().at("bestTime"), *c.stored);
    EXPECT_TRUE(Shown("TargetCourse/Timer/Best"));  // they stay up
    EXPECT_TRUE(Shown("TargetCourse/Timer/Current"));
  }
}

TEST_F(TimeTrialTest, TheCurrentLabelCountsGameTimeSoAPauseDoesNotCount) {
  Build();
  Timer()->StartTimer();
  RunSeconds(1);
  EXPECT_EQ(Current(), "1.00");
  Time::SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(Current(), "1.00");
  Time::SetTimeScale(1);
  RunSeconds(0.25);
  // 1 + 0.25; had the two paused seconds counted, this would be 3.25.
  EXPECT_EQ(Current(), "1.25");
  Timer()->EndTimer();
  EXPECT_EQ(Timer()->totalTime, 1.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("bestTime"), 1.25f);
}

TEST_F(TimeTrialTest, TheBestTimeOfOneGameIsTheStartOfTheNext) {
  Build();
  TimedRun(12.5);
  World::Reset();  // the game ends; the store stays
  Build();
  EXPECT_EQ(Timer()->bestTime, 12.5f);
  EXPECT_EQ(Best(), "12.50");
  // A slower run in the second game must leave the 12.5 of the first in the store.
  TimedRun(20);
  EXPECT_EQ(PlayerPrefs::GetFloat("bestTime"), 12.5f);
}

}  // namespace
