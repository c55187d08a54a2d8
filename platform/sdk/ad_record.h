#pragma once
// What the ad SDK stand-ins showed, in the order shown: the network, the
// kind, the ad unit and the time on the run's clock. Both stand-ins write
// it, tests and scripts ("print ads", "expect ads") read it, and each entry
// is also logged. Emptied when the stand-ins shut down.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Kinds of shows.
inline constexpr const char* kShownAppOpen = "app_open";
inline constexpr const char* kShownInterstitial = "interstitial";
inline constexpr const char* kShownRewarded = "rewarded";
inline constexpr const char* kShownBanner = "banner";
inline constexpr const char* kShownRectBanner = "rect_banner";
inline constexpr const char* kShownConsentForm = "consent_form";

struct ShownAd {
  std::string network;  // "admob" or "levelplay"
  std::string kind;
  std::string adUnit;
  double time = 0;
  // "admob interstitial unit-1 at 2.35"
  std::string Text() const;
};

namespace AdRecord {

// Any thread.
void Add(ShownAd shown);
std::vector<ShownAd> All();
// Shows of a kind ("interstitial") or of a kind of one network ("levelplay:rewarded").
int Count(std::string_view filter);
// Whether a filter names a network and kind that can be shown.
bool IsFilter(std::string_view filter);
void Clear();

}  // namespace AdRecord
}  // namespace engine
