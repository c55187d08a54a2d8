// The test panel's status text and the marks the log report shares with it.
#include <gtest/gtest.h>
#include <limits>
#include "diagnostics/ad_status.h"

namespace {

using game::AdStatus;

// Compares StatusText with whole expected strings, so wording, marks, line order and the missing
// final newline are all pinned. The timer is rounded to one decimal, so 12.34 shows as 12.3 and
// 4.96 as 5.0, while the interval keeps its own form, 30 or 7.5.
TEST(StatusTextTest, SevenLinesWithTheTimerToOneDecimalAndTheIntervalAsItIs) {
  struct Case {
    const char* name;
    AdStatus status;
    const char* text;
  };
  // The status is filled by position, so reordering its fields would change these rows' meaning.
  // The third row sets the fourth flag without the third, and the banner line still says Not
  // Available.
  const Case cases[] = {
      {"nothing ready", {false, false, false, false, false, false, 0, 30},
       "Ad Status:\nRewarded: ❌ Not Ready\nInterstitial: ❌ Not Ready\nBanner: ❌ Not Available (Auto-load)\n"
       "Banner Visible: ❌ No\nAuto-Refresh: ❌ Disabled\nRefresh Timer: 0.0s / 30s"},
      {"all ready", {true, true, true, true, true, true, 12.34f, 30},
       "Ad Status:\nRewarded: ✅ Ready\nInterstitial: ✅ Ready\nBanner: ✅ Available (Auto-load)\n"
       "Banner Visible: ✅ Yes\nAuto-Refresh: ✅ Enabled\nRefresh Timer: 12.3s / 30s"},
      {"a fractional interval", {true, false, false, true, false, true, 4.96f, 7.5f},
       "Ad Status:\nRewarded: ✅ Ready\nInterstitial: ❌ Not Ready\nBanner: ❌ Not Available (Auto-load)\n"
       "Banner Visible: ❌ No\nAuto-Refresh: ✅ Enabled\nRefresh Timer: 5.0s / 7.5s"},
      {"a timer that is not a number",
       {false, false, false, false, false, false, std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity()},
       "Ad Status:\nRewarded: ❌ Not Ready\nInterstitial: ❌ Not Ready\nBanner: ❌ Not Available (Auto-load)\n"
       "Banner Visible: ❌ No\nAuto-Refresh: ❌ Disabled\nRefresh Timer: nans / infs"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::StatusText(c.status), c.text) << c.name;
}

}  // namespace
