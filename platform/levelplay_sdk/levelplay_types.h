#pragma once
// The mediation SDK's plain values: what a start, a load, a display, a
// reward and an impression carry, and how a banner is made. Each has the
// text form the SDK gives it (ToString); none carries the app key.
#include <optional>
#include <string>

namespace engine::levelplay {

struct Configuration {
  bool isAdQualityEnabled = false;
  std::string ToString() const;
};

struct InitError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

struct AdInfo {
  std::string adUnitId;
  std::string adFormat;  // "rewarded", "interstitial" or "banner"
  std::string placementName;
  std::string adNetwork;
  std::string instanceName;
  double revenue = 0;  // of this impression, in dollars
  std::string precision;
  std::string ToString() const;
};

// Why a load, a display or a start failed.
struct AdError {
  int code = 0;
  std::string message;
  std::string adUnitId;
  std::string ToString() const;
};
inline constexpr int kErrorInitFailed = 508;
inline constexpr int kErrorAppKeyMissing = 505;
inline constexpr int kErrorNotInitialized = 510;
inline constexpr int kErrorNoConnection = 520;
inline constexpr int kErrorNotReady = 509;
inline constexpr int kErrorInvalidAdUnit = 626;
inline constexpr int kErrorDisplayFailed = 1022;
inline constexpr int kErrorNoFill = 1001;

struct Reward {
  std::string name;
  int amount = 0;
  std::string ToString() const;
};

// What the SDK reports for every impression.
struct ImpressionData {
  std::string adUnit;
  std::string adFormat;
  std::string adNetwork;
  std::string instanceName;
  std::string placement;
  std::optional<double> revenue;
  std::string precision;
  std::string country;
  std::string allData;  // every field above as one JSON object
  std::string ToString() const;
};

struct AdSize {
  static AdSize Banner() { return {320, 50, "BANNER"}; }
  static AdSize Large() { return {320, 90, "LARGE"}; }
  static AdSize MediumRectangle() { return {300, 250, "MEDIUM_RECTANGLE"}; }
  int width = 320;
  int height = 50;
  std::string name = "BANNER";
};

enum class BannerPosition {
  TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
};

// How a banner ad object is made; the defaults are the SDK's.
struct BannerConfig {
  AdSize size = AdSize::Banner();
  BannerPosition position = BannerPosition::BottomCenter;
  std::string placementName;
  bool displayOnLoad = true;  // shows itself once it has loaded
  bool respectSafeArea = false;
};

}  // namespace engine::levelplay
