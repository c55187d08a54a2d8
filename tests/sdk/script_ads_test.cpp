// The script steps that read the record of shown ads.
#include <sstream>
#include "platform/headless/script.h"
#include "platform/sdk/ad_record.h"
#include "tests/sdk/sdk_fixture.h"

using namespace engine;
using namespace sdk_tests;

namespace {

// Runs short scripts through ScriptRunner and compares both the returned code and the exact
// printed text. A run returns 0 when every expectation holds and 1 when a step fails, and the
// shared out stream keeps growing over the runs of a test unless it is emptied.
class ScriptAdsTest : public SdkTest {
 protected:
  int Run(const std::string& text) {
    ScriptRunner runner(out, 1.0 / 60);
    return runner.Run(ParseScript(text, "t.txt"));
  }
  std::ostringstream out;
};

TEST_F(ScriptAdsTest, PrintListsTheShowsAndCountsAKindOfAllOrOneNetwork) {
  EXPECT_EQ(Run("print ads\nexpect ads interstitial 0\n"), 0);
  EXPECT_EQ(out.str(), "ads = (none)\n");
  AdRecord::Add({"admob", kShownInterstitial, "unit-a", 1.25});
  AdRecord::Add({"levelplay", kShownInterstitial, "unit-b", 2.0004});
  AdRecord::Add({"levelplay", kShownRewarded, "unit-c", 3});
  out.str("");
  EXPECT_EQ(Run("print ads\nprint ads interstitial\nexpect ads levelplay:interstitial 1\nexpect ads admob:rewarded 0\n"
                "expect ads rewarded 2\n"),
            1);
  // Only the last expectation is false, on purpose: one rewarded show is recorded and 2 are asked
  // for. Those that hold print nothing.
  EXPECT_EQ(out.str(),
            "ads = admob interstitial unit-a at 1.25\nads = levelplay interstitial unit-b at 2\n"
            "ads = levelplay rewarded unit-c at 3\nads interstitial = 2\n"
            "error: line 5: expect ads rewarded 2: got '1', wanted '2'\n");
}

TEST_F(ScriptAdsTest, NoButtonCanBeClickedWhileAFullScreenAdCoversTheGame) {
  world().SetSuspended(true);
  // No Probe object exists, so the cover is checked before the button is looked up.
  EXPECT_EQ(Run("click Probe.Ping\n"), 1);
  EXPECT_EQ(out.str(), "error: line 1: click Probe.Ping: a full-screen ad covers the game\n");
}

}  // namespace
