// The two checks of the built-in ad configuration: for each credential,
// missing, a test value (either of the network's two) or a real one; and the
// build's own settings, which hold the test credentials.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "diagnostics/ad_config_check.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace {

using engine::LogLevel;
using game::AdCredentials;

// Runs the short and the full ad configuration check on chosen credentials and compares the
// captured log line by line, with level, text and order. Lines reduces a capture to level and
// text, and the tables hold the expected output in that same form. The checks recognise test
// values through the build's settings, so the fixture loads those before a check runs. Only the
// last test takes the credentials themselves from the settings; the others pass their own.
struct Line {
  LogLevel level;
  std::string text;
  bool operator==(const Line&) const = default;
};
// GoogleTest uses this to print a mismatch as a level name and text, which makes two differing
// lists readable.
void PrintTo(const Line& l, std::ostream* os) { *os << engine::Log::LevelName(l.level) << " " << l.text; }

// Keeps the order of the entries, which the vector comparisons depend on.
std::vector<Line> Lines(const engine::LogCapture& log) {
  std::vector<Line> lines;
  for (const auto& e : log.Entries()) lines.push_back({e.level, e.message});
  return lines;
}

// Short names for the levels, so that the tables of expected lines below stay readable.
constexpr LogLevel I = LogLevel::Info, W = LogLevel::Warning, E = LogLevel::Error;

// The build's test credentials, and the second set the network hands out.
const AdCredentials kTest{"3c7b9e21", "q8x8p6w4y7x0l9s8", "a9i4e9a8n0v0j0o1", "z1q8v7z8j0y1u4g8"};
const AdCredentials kSecondTest{"61f0a7b2", "k7rewardedtest02", "k7interstitest02", "k7bannerunitte02"};
// These match neither test set nor the key's placeholder, so the checks must report them as
// configured.
const AdCredentials kReal{"a1b2c3d4e5", "realrewarded0001", "realinterstit001", "realbanner000001"};
// Mixes the two forms of a missing credential, empty text and "unexpected_platform". Both must
// lead to the same error.
const AdCredentials kMissing{"", "unexpected_platform", "", "unexpected_platform"};

// The checks read the network's test values from the build's settings.
class ConfigCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing first keeps settings left by an earlier test from mixing with the file's. If the
    // file does not load, the fatal assertion makes GoogleTest skip the test body.
    engine::Settings::Clear();
    ASSERT_TRUE(engine::Settings::LoadFile(engine::ContentFolder::File("settings.json")));
  }
  void TearDown() override { engine::Settings::Clear(); }
};

TEST_F(ConfigCheckTest, TheShortCheckWarnsOfTestValuesAndSaysNothingOfRealUnits) {
  // Both test sets share these lines, which works because the short check does not print the
  // values it warns about.
  const std::vector<Line> testValueLines = {
      {I, "🔧 Configuration Check:"},
      {W, "⚠️  Using test/default App Key. Replace with your real IronSource App Key."},
      {W, "⚠️  Using test Rewarded Video Ad Unit ID"},
      {W, "⚠️  Using test Interstitial Ad Unit ID"},
      {W, "⚠️  Using test Banner Ad Unit ID"}};
  struct Case {
    const char* name;
    AdCredentials credentials;
    std::vector<Line> lines;
  };
  // Real units get no line at all, so the real set gives two lines: the heading and the one for
  // the key. In the placeholder case the units are real too, which leaves the key's warning as the
  // only line after the heading.
  const Case cases[] = {
      {"test values", kTest, testValueLines},
      {"the second test values", kSecondTest, testValueLines},
      {"real values", kReal, {{I, "🔧 Configuration Check:"}, {I, "✅ App Key appears to be configured"}}},
      {"the key's placeholder",
       {"YOUR_IRONSOURCE_APP_KEY", kReal.rewardedVideoAdUnitId, kReal.interstitialAdUnitId, kReal.bannerAdUnitId},
       {{I, "🔧 Configuration Check:"},
        {W, "⚠️  Using test/default App Key. Replace with your real IronSource App Key."}}},
      {"missing values",
       kMissing,
       {{I, "🔧 Configuration Check:"},
        {E, "❌ IronSource App Key is not configured for this platform!"},
        {E, "❌ Rewarded Video Ad Unit ID is not configured for this platform!"},
        {E, "❌ Interstitial Ad Unit ID is not configured for this platform!"},
        {E, "❌ Banner Ad Unit ID is not configured for this platform!"}}},
  };
  for (const Case& c : cases) {
    // A new capture for each case; a shared one would still hold the lines of the cases before it.
    engine::LogCapture log;
    game::LogShortConfigCheck(c.credentials);
    EXPECT_EQ(Lines(log), c.lines) << c.name;
  }
}

TEST_F(ConfigCheckTest, TheFullCheckNamesEachUnitButNeverTheKeyAndEndsWithTheTips) {
  // These seven lines close the output in all cases, whatever was found about the credentials. The
  // platform line expects Android, so the test is tied to that answer.
  const std::vector<Line> tail = {{I, "📱 Platform: Android"},
                                  {I, "=== End Configuration Check ==="},
                                  {I, "💡 TIPS:"},
                                  {I, "• Test on real devices, not emulators"},
                                  {I, "• Ensure device has internet connection"},
                                  {I, "• Check IronSource dashboard for app status"},
                                  {I, "• Use test credentials during development"}};
  struct Case {
    const char* name;
    AdCredentials credentials;
    std::vector<Line> lines;
  };
  // In the full check a test value gives two warnings, a real one a single info line and a missing
  // one a single error. The key's lines stop after the colon, whereas a unit's ID is printed. The
  // mixed case shows that each credential is judged by itself. The key's placeholder counts as
  // missing here, although the short check only warns of it as a test value.
  const Case cases[] = {
      {"test values",
       kTest,
       {{W, "⚠️  Using TEST App Key: "},
        {W, "Please replace with your actual App Key in AdConfig"},
        {W, "⚠️  Using TEST Rewarded Video Ad Unit ID: q8x8p6w4y7x0l9s8"},
        {W, "Please replace with your actual Rewarded Video Ad Unit ID in AdConfig"},
        {W, "⚠️  Using TEST Interstitial Ad Unit ID: a9i4e9a8n0v0j0o1"},
        {W, "Please replace with your actual Interstitial Ad Unit ID in AdConfig"},
        {W, "⚠️  Using TEST Banner Ad Unit ID: z1q8v7z8j0y1u4g8"},
        {W, "Please replace with your actual Banner Ad Unit ID in AdConfig"}}},
      {"the second test values, one of them",
       {"61f0a7b2", "k7rewardedtest02", kReal.interstitialAdUnitId, kReal.bannerAdUnitId},
       {{W, "⚠️  Using TEST App Key: "},
        {W, "Please replace with your actual App Key in AdConfig"},
        {W, "⚠️  Using TEST Rewarded Video Ad Unit ID: k7rewardedtest02"},
        {W, "Please replace with your actual Rewarded Video Ad Unit ID in AdConfig"},
        {I, "✅ Interstitial Ad Unit ID is configured: realinterstit001"},
        {I, "✅ Banner Ad Unit ID is configured: realbanner000001"}}},
      {"real values",
       kReal,
       {{I, "✅ IronSource App Key is configured: "},
        {I, "✅ Rewarded Video Ad Unit ID is configured: realrewarded0001"},
        {I, "✅ Interstitial Ad Unit ID is configured: realinterstit001"},
        {I, "✅ Banner Ad Unit ID is configured: realbanner000001"}}},
      {"missing values, and the key's placeholder, which the manager refuses",
       {"YOUR_IRONSOURCE_APP_KEY", "", "unexpected_platform", ""},
       {{E, "❌ IronSource App Key is not configured for this platform!"},
        {E, "❌ Rewarded Video Ad Unit ID is not configured for this platform!"},
        {E, "❌ Interstitial Ad Unit ID is not configured for this platform!"},
        {E, "❌ Banner Ad Unit ID is not configured for this platform!"}}},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    game::LogFullConfigCheck(c.credentials);
    // The full output is the heading, the lines of the case and the common tail. For the test
    // values that makes 1 + 8 + 7 = 16 lines.
    std::vector<Line> expected = {{I, "=== 🔍 LevelPlay Ad Configuration Check ==="}};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Lines(log), expected) << c.name;
  }
}

TEST_F(ConfigCheckTest, TheBuildsSettingsHoldTheTestCredentialsSoAllFourWarningsAppear) {
  engine::LogCapture log;
  game::LogShortConfigCheck(AdCredentials::Current());
  // Five lines are the heading and one warning for each of the four credentials. Real credentials
  // in settings.json would give two lines and fail here, so this test has to change together with
  // them.
  EXPECT_EQ(Lines(log).size(), 5u);
  for (const Line& l : Lines(log)) {
    // The heading is the one line logged as info, so it is left out of the level check.
    if (l.text != "🔧 Configuration Check:") {
      EXPECT_EQ(l.level, W) << l.text;
    }
  }
}

}  // namespace
