// What a paid impression leaves: the revenue event, and the record file of
// the last paid event of each format but the rectangle.
#include <filesystem>
#include "ads/ad_revenue.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

using engine::admob::AdValue;
using engine::admob::Precision;
using engine::admob::ResponseInfo;
using game::PaidFormat;
using game::RecordPaidEvent;

// RecordPaidEvent hands nothing back to these tests, so the fixture looks at the traces it leaves:
// the events the analytics SDK received and the files in the data folder.
class RevenueTest : public AdsTest {
 protected:
  // The last "ad_impression" the analytics SDK received, as name = value texts.
  static std::vector<std::string> LastImpression() {
    // Stays empty when no impression was received, so a caller checks the size or uses at() before
    // relying on a position.
    std::vector<std::string> out;
    const auto events = engine::AnalyticsSdk::ReceivedEvents();
    // Walks back from the newest event and stops at the first match. Impressions of earlier table
    // cases therefore don't disturb a later one.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name != "ad_impression") continue;
      // Keeps the order in which the parameters were sent, because tests pick them by position: 2
      // is the unit name, 3 the format. Numbers go through the JSON writer, so 1500 micros reads
      // "value = 0.0015".
      for (const auto& p : it->parameters)
        out.push_back(p.name + " = " + (p.IsText() ? p.Text() : engine::DumpJson(engine::Value(p.Number()), -1)));
      break;
    }
    return out;
  }
  // A file that exists but holds nothing gives an empty string, which is not the same as an empty
  // optional.
  std::optional<std::string> Record(const char* file) { return engine::ReadFile(data_.File(file)); }
};

TEST_F(RevenueTest, AnInterstitialPayingFifteenHundredMicros) {
  NoStartUp();
  StartAds();
  Frames(1);
  // The 0.6 s that follow let this load finish; the show call needs a loaded ad.
  Ads().interstitialReferences[0].RequestInterstitial();
  Seconds(0.6);
  Ads().ShowInterstitialAd();
  Seconds(0.3);  // opened and paid; the handlers run once the app is back
  Seconds(2);
  const auto text = Record("interstitial_data.json");
  ASSERT_TRUE(text);
  // Checked in the raw text, since parsing would hide how the number was written. 1500 / 1,000,000
  // is 0.0015, and the comma in the pattern rules out further digits such as those of a float
  // widened to double.
  EXPECT_NE(text->find("\"publisher_revenue_decimal\": 0.0015,"), std::string::npos) << *text;
  const engine::Value record = engine::ParseJson(*text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.AsObject()) keys.push_back(key);
  // Comparing vectors covers the order of the keys as well as their names, so a moved key fails
  // just like a missing one.
  EXPECT_EQ(keys, (std::vector<std::string>{"publisher_revenue_micro", "ad_unit_id", "publisher_revenue_decimal",
                                            "currency_code", "response_id", "value_micros",
                                            "mediation_adapter_class_name", "precision_type"}));
  // The type is checked apart from the value: a micros amount has to stay an integer in the file.
  EXPECT_TRUE(record.Find("publisher_revenue_micro")->IsInt());
  EXPECT_EQ(record.Find("publisher_revenue_micro")->AsInt(), 1500);
  EXPECT_TRUE(record.Find("value_micros")->IsInt());
  EXPECT_EQ(record.Find("value_micros")->AsInt(), 1500);
  // Both sides are floats here. The double read from the file and the float quotient differ beyond
  // float precision, so comparing them as doubles would fail.
  EXPECT_EQ(static_cast<float>(record.Find("publisher_revenue_decimal")->AsDouble()), 1500 / 1000000.0f);
  EXPECT_EQ(record.Find("ad_unit_id")->AsString(), "unit-int");
  EXPECT_EQ(record.Find("currency_code")->AsString(), "USD");
  // With a start position of 0, rfind can match only at the beginning, so this tests the prefix
  // and leaves the rest of the id open.
  EXPECT_EQ(record.Find("response_id")->AsString().rfind("admob-interstitial-", 0), 0u);
  EXPECT_EQ(record.Find("mediation_adapter_class_name")->AsString(), "AdMobAdapter");
  EXPECT_EQ(record.Find("precision_type")->AsString(), "Estimated");
  EXPECT_EQ(LastImpression(), (std::vector<std::string>{"ad_platform = Admob", "ad_source = AdMobAdapter",
                                                        "ad_unit_name = Interstitial", "ad_format = Interstitial",
                                                        "value = 0.0015", "currency = USD"}));
  // The interstitial's line comes before the record is written.
  EXPECT_LT(log.IndexOf("[ADMOB_DEBUG] Interstitial ad paid event! ID: unit-int, Value: 1500"),
            log.IndexOf("file not created..."));
}

TEST_F(RevenueTest, EachFormatHasItsNamesAndItsFileTheRectangleNone) {
  struct Case {
    PaidFormat format;
    const char* unitName;
    const char* formatName;
    const char* file;  // null: none
    const char* line;
  };
  // The spellings are not uniform, so no column can be derived from another: app open is "AppOpen"
  // as a unit but "Appopen" as a format, and only the rewarded file starts with a capital.
  const Case cases[] = {
      {PaidFormat::AppOpen, "AppOpen", "Appopen", "appopen_data.json", "[ADMOB_DEBUG] App open ad paid event! ID: u, Value: 7"},
      {PaidFormat::Rewarded, "Rewarded", "Rewarded", "Rewarded_data.json", "[ADMOB_DEBUG] Rewarded ad paid event! ID: u, Value: 7"},
      {PaidFormat::Interstitial, "Interstitial", "Interstitial", "interstitial_data.json",
       "[ADMOB_DEBUG] Interstitial ad paid event! ID: u, Value: 7"},
      {PaidFormat::Banner, "Banner", "Banner", "banner_data.json", "[ADMOB_DEBUG] Banner ad paid event! ID: u, Value: 7"},
      {PaidFormat::RectBanner, "RectBanner", "RectBanner", nullptr,
       "[ADMOB_DEBUG] Rect banner ad paid event! ID: u, Value: 7, Currency: EUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitName);
    log.Clear();
    // Earlier cases have already left their files, so the rectangle is held against the listing
    // just before its own call, not against a fixed one.
    const auto before = data_.List();
    RecordPaidEvent(c.format, "u", AdValue{7, "EUR", Precision::Precise}, ResponseInfo{"r-1", "Adapter"});
    const auto impression = LastImpression();
    // ASSERT ends the test on a wrong size, which keeps the two indexed reads below in range.
    ASSERT_EQ(impression.size(), 6u);
    EXPECT_EQ(impression[2], std::string("ad_unit_name = ") + c.unitName);
    EXPECT_EQ(impression[3], std::string("ad_format = ") + c.formatName);
    EXPECT_TRUE(log.Contains(c.line));
    if (c.file) {
      const auto text = Record(c.file);
      ASSERT_TRUE(text);
      EXPECT_EQ(engine::ParseJson(*text).Find("precision_type")->AsString(), "Precise");
    } else {
      EXPECT_EQ(data_.List(), before);
    }
  }
  // The rectangle's line follows its debug switch.
  log.Clear();
  // The last argument is the debug switch. The table's calls leave it out and still log the line,
  // so it is on by default.
  RecordPaidEvent(PaidFormat::RectBanner, "u", AdValue{7, "EUR", Precision::Precise}, ResponseInfo{}, false);
  EXPECT_FALSE(log.Contains("Rect banner ad paid event!"));
}

TEST_F(RevenueTest, TheLaterRecordOfAFormatReplacesTheEarlierAndNoTemporaryFileStays) {
  RecordPaidEvent(PaidFormat::Interstitial, "slot-0", AdValue{1500, "USD", Precision::Estimated}, ResponseInfo{});
  // Two odd inputs at once: a negative amount and a precision outside the named ones. Neither may
  // stop the record from replacing the first.
  RecordPaidEvent(PaidFormat::Interstitial, "slot-1", AdValue{-20, "USD", static_cast<Precision>(9)}, ResponseInfo{});
  const engine::Value record = engine::ParseJson(*Record("interstitial_data.json"));
  EXPECT_EQ(record.Find("ad_unit_id")->AsString(), "slot-1");
  EXPECT_EQ(record.Find("value_micros")->AsInt(), -20);  // recorded as it comes
  EXPECT_EQ(record.Find("precision_type")->AsString(), "");  // a precision with no name
  // The whole folder is compared, so a leftover temporary file would show up beside the record.
  EXPECT_EQ(data_.List(), (std::vector<std::string>{"interstitial_data.json", "remote_config.json"}));
}

TEST_F(RevenueTest, TheFolderAndTheFileAreMadeWhenMissing) {
  struct Case {
    std::string path;
    const char* line;
  };
  // The data folder already exists, so the first path lacks only its file, while the second lacks
  // two folders as well. Both end as an empty file; the logged line differs with the folder, not
  // with the file.
  const Case cases[] = {
      {data_.File("empty.json"), "file not created..."},
      {data_.File("deeper/still/record.json"), "file created..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.Clear();
    AdmobManager::CheckFileExistance(c.path);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(engine::ReadFile(c.path), std::optional<std::string>(""));
    EXPECT_EQ(AdmobManager::LoadFileContent(c.path), std::optional<std::string>(""));
  }
  // A missing file gives an empty optional, unlike the empty files above, and loading does not
  // report it as empty text.
  EXPECT_FALSE(AdmobManager::LoadFileContent(data_.File("none.json")));
}

TEST_F(RevenueTest, ARecordThatCannotBeWrittenIsLoggedAndTheEventStillGoesOut) {
  // A folder under the record's own name makes the write fail.
  std::filesystem::create_directory(data_.File("banner_data.json"));  // in the way of the file
  RecordPaidEvent(PaidFormat::Banner, "u", AdValue{1500, "USD", Precision::Estimated}, ResponseInfo{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ADMOB_DEBUG] Could not write the ad revenue record"));
  // Position 2 is the unit name; at() throws if no impression went out, where an index would read
  // past the end.
  EXPECT_EQ(LastImpression().at(2), "ad_unit_name = Banner");
  // The failed write must not have removed what stood in its way.
  EXPECT_TRUE(std::filesystem::is_directory(data_.File("banner_data.json")));
}

}  // namespace
}  // namespace ads_tests
