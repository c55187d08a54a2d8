/*
 * Gives the SDK's start, ad, error, reward and impression values a one-line text of labelled
 * fields.
 */
#include "platform/levelplay_sdk/levelplay_types.h"

#include "platform/core/number_text.h"

namespace engine::levelplay {

std::string Configuration::ToString() const {
  return std::string("isAdQualityEnabled: ") + (isAdQualityEnabled ? "True" : "False");
}

std::string InitError::ToString() const { return "code: " + std::to_string(code) + ", message: " + message; }

// Revenue goes through ShortestText; std::to_string fixes six decimals and would write 0.002 as
// 0.002000.
std::string AdInfo::ToString() const {
  return "adUnitId: " + adUnitId + ", adFormat: " + adFormat + ", placementName: " + placementName +
         ", adNetwork: " + adNetwork + ", instanceName: " + instanceName + ", revenue: " + ShortestText(revenue) +
         ", precision: " + precision;
}

std::string AdError::ToString() const {
  return "code: " + std::to_string(code) + ", message: " + message + ", adUnitId: " + adUnitId;
}

std::string Reward::ToString() const { return "name: " + name + ", amount: " + std::to_string(amount); }

// A missing revenue reads null, which keeps it apart from a revenue of 0. allData is left out, as
// it holds the same fields again.
std::string ImpressionData::ToString() const {
  return "adUnit: " + adUnit + ", adFormat: " + adFormat + ", adNetwork: " + adNetwork +
         ", instanceName: " + instanceName + ", placement: " + placement +
         ", revenue: " + (revenue ? ShortestText(*revenue) : std::string("null")) + ", precision: " + precision +
         ", country: " + country;
}

}  // namespace engine::levelplay
