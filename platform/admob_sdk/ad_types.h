#pragma once
// The primary ad SDK's plain values: requests, sizes and places of banners,
// paid values, errors, response information and rewards.
#include <cstdint>
#include <string>

namespace engine::admob {

// The network's test unit of app-open ads, for development builds; the
// stand-in serves it like any other unit.
inline constexpr const char* kTestAppOpenAdUnitId = "admob-test-app-open";

// A request for an ad; the stand-in reads no targeting from it.
struct AdRequest {};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// "Top", "BottomLeft", ...
const char* AdPositionName(AdPosition position);

struct AdSize {
  enum class Type { Standard, MediumRectangle, AnchoredAdaptive };
  static constexpr int kFullWidth = -1;

  static AdSize Banner() { return {320, 50, Type::Standard}; }
  static AdSize MediumRectangle() { return {300, 250, Type::MediumRectangle}; }
  // An anchored adaptive banner for the current orientation; kFullWidth
  // spans the screen.
  static AdSize AnchoredAdaptiveForCurrentOrientation(int width);

  int width = 320;
  int height = 50;
  Type type = Type::Standard;
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

// How exact a paid value is.
enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
// "Unknown", "Estimated", "PublisherProvided", "Precise".
const char* PrecisionName(Precision precision);

// What an impression paid.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

// Why a load or a show failed.
struct AdError {
  int code = 0;
  std::string message;
  std::string domain = "admob";
  // "Code: 3, Message: No fill., Domain: admob"
  std::string ToString() const;
};
inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;

// Where a loaded ad came from.
struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
};

// What a rewarded ad grants once watched.
struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace engine::admob
