#pragma once
// What a paid impression of the primary network leaves behind: the
// analytics revenue event, and for every format but the medium rectangle a
// record of the last paid event of that format, written as JSON to a file
// of the persistent data folder (never read back by the game).
#include <cstdint>
#include <string>
#include "platform/admob_sdk/ad_types.h"
#include "platform/engine/type_registry.h"

namespace game {

// The record, its keys in this order.
struct AdMobData {
  int64_t publisher_revenue_micro = 0;
  std::string ad_unit_id;
  float publisher_revenue_decimal = 0;  // micros / 1,000,000 in single precision
  std::string currency_code;
  std::string response_id;
  int64_t value_micros = 0;
  std::string mediation_adapter_class_name;
  std::string precision_type;

  static void Describe(engine::RecordBuilder<AdMobData>& r);
};

enum class PaidFormat { AppOpen, Rewarded, Interstitial, Banner, RectBanner };

// The record file of a format ("interstitial_data.json"), or null for the rectangle.
const char* RevenueFileName(PaidFormat format);

AdMobData MakeAdMobData(const std::string& adUnitId, const engine::admob::AdValue& value,
                        const engine::admob::ResponseInfo& response);

// Main thread. `adUnitId` is the unit of the paying ad; `logLine` false
// leaves out the format's log line (the rectangle's, while its debug lines are off).
void RecordPaidEvent(PaidFormat format, const std::string& adUnitId, const engine::admob::AdValue& value,
                     const engine::admob::ResponseInfo& response, bool logLine = true);

}  // namespace game
