#pragma once
// The primary network's ad-unit slots that the ad manager owns: the
// medium-rectangle banner and the interstitials. The scene gives their unit
// identifiers; each slot loads, shows and hides its own ad.
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

// Where a banner is anchored on the screen.
enum class AdPosition : int32_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct RectBannerAdReference {
  std::string rectBannerID;
  AdPosition adPosition = AdPosition::Center;
  bool enableDebugLogs = true;  // gates the information lines; warnings and errors always go out
  bool isLoaded = false;
  bool isShowing = false;

  static void Describe(RecordBuilder<RectBannerAdReference>& r);

  // Starts a load of the rectangle; it is kept hidden until a show.
  void RequestRectBanner();
  void HideRectBanner();

 private:
  void Info(const std::string& line) const;
  void OnLoadFailed(std::string_view error);
};

struct InterstitialReference {
  std::string interstitialId;  // overwritten with slot 0's on every request

  static void Describe(RecordBuilder<InterstitialReference>& r);

  // Starts one load, always of slot 0's unit.
  void RequestInterstitial();

 private:
  void OnLoadFailed(std::string_view error) const;
};

}  // namespace game
