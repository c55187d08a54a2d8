/*
 * Turns one paid impression into an analytics event, a JSON record for formats that have a file,
 * and a log line. RecordPaidEvent drives it: the table row for the format supplies the names, the
 * file and the place of the log line, MakeAdMobData fills the record, and WriteRecord replaces the
 * format's file with it. Two file helpers of the ad manager are defined here as well; the write
 * path uses the one that prepares the folder.
 */
#include "ads/ad_revenue.h"

#include <filesystem>
#include <system_error>

#include "ads/admob_manager.h"
#include "analytics/firebase_manager.h"
#include "platform/core/files.h"
#include "platform/device/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_utility.h"

namespace game {
namespace {

using engine::admob::AdValue;
using engine::admob::Precision;

struct FormatInfo {
  const char* unitName;  // the revenue event's unit and format names
  const char* formatName;
  const char* file;      // null: no record file
  const char* logLine;   // "[ADMOB_DEBUG] Banner ad paid event! ID: "
  bool logBefore;        // the line comes before the event and the file
  bool withCurrency;
};

const FormatInfo& Info(PaidFormat format) {
  // Rows are picked by the enum's numeric value, so they must stay in the order of PaidFormat. A
  // new format needs its row at the same position, or the index below picks the wrong row or runs
  // past the table.
  static const FormatInfo kFormats[] = {
      {"AppOpen", "Appopen", "appopen_data.json", "[ADMOB_DEBUG] App open ad paid event! ID: ", false, false},
      {"Rewarded", "Rewarded", "Rewarded_data.json", "[ADMOB_DEBUG] Rewarded ad paid event! ID: ", true, false},
      {"Interstitial", "Interstitial", "interstitial_data.json", "[ADMOB_DEBUG] Interstitial ad paid event! ID: ",
       true, false},
      {"Banner", "Banner", "banner_data.json", "[ADMOB_DEBUG] Banner ad paid event! ID: ", false, false},
      {"RectBanner", "RectBanner", nullptr, "[ADMOB_DEBUG] Rect banner ad paid event! ID: ", false, true},
  };
  return kFormats[static_cast<int>(format)];
}

// Only the four listed precisions reach PrecisionName; a number outside them falls out of the
// switch and gives empty text.
std::string PrecisionText(Precision precision) {
  switch (precision) {
    case Precision::Unknown:
    case Precision::Estimated:
    case Precision::PublisherProvided:
    case Precision::Precise:
      return engine::admob::PrecisionName(precision);
  }
  return "";  // a value with no name
}

// Needs a format that has a file, since a null name must not be appended to the path; the caller
// tests for that. A failed write is logged and goes no further.
void WriteRecord(const FormatInfo& info, const AdMobData& record) {
  const std::string path = engine::Application::persistentDataPath() + "/" + info.file;
  AdmobManager::CheckFileExistance(path);
  std::string error;
  if (!engine::WriteFileAtomic(path, engine::JsonUtility::ToJson(record, true), &error))
    Debug::LogError("[ADMOB_DEBUG] Could not write the ad revenue record " + path + ": " + error);
}

}  // namespace

void AdMobData::Describe(engine::RecordBuilder<AdMobData>& r) {
  r.Field("publisher_revenue_micro", &AdMobData::publisher_revenue_micro);
  r.Field("ad_unit_id", &AdMobData::ad_unit_id);
  r.Field("publisher_revenue_decimal", &AdMobData::publisher_revenue_decimal);
  r.Field("currency_code", &AdMobData::currency_code);
  r.Field("response_id", &AdMobData::response_id);
  r.Field("value_micros", &AdMobData::value_micros);
  r.Field("mediation_adapter_class_name", &AdMobData::mediation_adapter_class_name);
  r.Field("precision_type", &AdMobData::precision_type);
}

const char* RevenueFileName(PaidFormat format) { return Info(format).file; }

AdMobData MakeAdMobData(const std::string& adUnitId, const AdValue& value,
                        const engine::admob::ResponseInfo& response) {
  AdMobData record;
  record.publisher_revenue_micro = value.valueMicros;
  record.ad_unit_id = adUnitId;
  // The cast comes before the division, so the fraction is kept: 12,500 micros gives about 0.0125.
  // A float holds whole numbers exactly only up to 16,777,216, so larger amounts may be rounded
  // here, while the two integer fields keep the exact count.
  record.publisher_revenue_decimal = static_cast<float>(value.valueMicros) / 1000000.0f;
  record.currency_code = value.currencyCode;
  record.response_id = response.responseId;
  record.value_micros = value.valueMicros;
  record.mediation_adapter_class_name = response.mediationAdapterClassName;
  record.precision_type = PrecisionText(value.precision);
  return record;
}

void RecordPaidEvent(PaidFormat format, const std::string& adUnitId, const AdValue& value,
                     const engine::admob::ResponseInfo& response, bool logLine) {
  const FormatInfo& info = Info(format);
  std::string line = info.logLine + adUnitId + ", Value: " + std::to_string(value.valueMicros);
  if (info.withCurrency) line += ", Currency: " + value.currencyCode;
  if (logLine && info.logBefore) Debug::Log(line);
  // Divided in double, unlike the record's float field, so the event does not carry
  // single-precision rounding.
  FirebaseManager::SendRevenueDataToFirebase("Admob", response.mediationAdapterClassName, info.unitName,
                                             info.formatName, static_cast<double>(value.valueMicros) / 1000000.0);
  // The null test keeps the rectangle, which has no file, away from WriteRecord.
  if (info.file) WriteRecord(info, MakeAdMobData(adUnitId, value, response));
  if (logLine && !info.logBefore) Debug::Log(line);
}

// Creates what is missing rather than only testing: first the folder, then an empty file. The two
// plain log lines tell about the folder, not the file.
void AdmobManager::CheckFileExistance(const std::string& filePath) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(filePath).parent_path();
  std::error_code ec;
  // A bare file name has an empty parent and needs no folder. In the next branch
  // create_directories returns false when it made nothing, so the second is_directory test still
  // accepts a folder that appeared in the meantime.
  if (folder.empty() || fs::is_directory(folder, ec)) {
    Debug::Log("file not created...");
  } else if (fs::create_directories(folder, ec) || fs::is_directory(folder, ec)) {
    Debug::Log("file created...");
  } else {
    Debug::LogError("[ADMOB_DEBUG] Could not create the folder " + folder.string() + ": " + ec.message());
    return;
  }
  // An existing file is left untouched, so the previous record stays until the new one replaces
  // it.
  if (engine::FileExists(filePath)) return;
  std::string error;
  if (!engine::WriteFileAtomic(filePath, "", &error))
    Debug::LogError("[ADMOB_DEBUG] Could not create the file " + filePath + ": " + error);
}

std::optional<std::string> AdmobManager::LoadFileContent(const std::string& path) {
  if (!engine::FileExists(path)) return std::nullopt;
  return engine::ReadFile(path);
}

}  // namespace game
