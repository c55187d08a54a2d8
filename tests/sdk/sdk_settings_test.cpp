// How the stand-ins read their settings: a format's key first, then the
// network's, then the default; a bad value is reported once and not used.
#include "platform/sdk/sdk_settings.h"
#include "tests/sdk/sdk_fixture.h"

using namespace engine;
using namespace sdk_tests;

namespace {

class SdkSettingsTest : public SdkTest {};

TEST_F(SdkSettingsTest, AFormatsKeyWinsAndABadValueIsReportedOnceAndReadAsTheDefault) {
  const SdkSettings settings("net");
  Set("net.load_seconds", "2");
  Set("net.banner.load_seconds", "0.25");
  EXPECT_EQ(settings.Seconds("banner", "load_seconds", 9), 0.25);
  EXPECT_EQ(settings.Seconds("interstitial", "load_seconds", 9), 2);
  EXPECT_EQ(settings.Seconds("interstitial", "show_seconds", 9), 9);

  struct Case {
    const char* value;
    double seconds;  // read with the default 7
    int64_t whole;   // read with the default 3, from 0 to 10
    bool flag;       // read with the default true
  };
  const Case cases[] = {
      {"1.5", 1.5, 3, true}, {"4", 4, 4, true},     {"-1", 7, 3, true},      {"nan", 7, 3, true},
      {"inf", 7, 3, true},   {"1e9", 7, 3, true},   {"soon", 7, 3, true},    {"", 7, 3, true},
      {"false", 7, 3, false}, {"0", 0, 0, false},   {"11", 11, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Set("net.value", c.value);
    EXPECT_EQ(settings.Seconds({}, "value", 7), c.seconds);
    EXPECT_EQ(settings.Whole({}, "value", 3, 0, 10), c.whole);
    EXPECT_EQ(settings.Flag({}, "value", true), c.flag);
  }
  // Once per key: the first bad value of net.value is the only one heard.
  EXPECT_EQ(log.Count("setting net.value is"), 1u);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "setting net.value is '1.5'; expected a whole number from 0 to 10; using 3"));
  Set("net.other", "soon");
  for (int i = 0; i < 3; ++i) settings.Seconds({}, "other", 1);
  EXPECT_EQ(log.Count("setting net.other is 'soon'"), 1u);

  Set("net.status", "Not_Required");
  EXPECT_EQ(settings.Choice({}, "status", 0, {"required", "notrequired"}), 1u);
  Set("net.status", "maybe");
  EXPECT_EQ(settings.Choice({}, "status", 0, {"required", "notrequired"}), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "setting net.status is 'maybe'; expected one of required, notrequired"));
}

}  // namespace
