#pragma once
// What the diagnostics read of the mediation manager, once, as plain values,
// and the texts they make of it: the panel's status text and the marks the
// log report shares with it.
#include <string>

namespace game {

class LevelPlayAdsManager;

struct AdStatus {
  bool rewardedReady = false;
  bool interstitialReady = false;
  bool bannerReady = false;
  bool bannerLoaded = false;
  bool bannerVisible = false;
  bool autoRefresh = false;
  float refreshTimer = 0;
  float refreshInterval = 0;

  static AdStatus Of(const LevelPlayAdsManager& manager);
};

std::string ReadyMark(bool ready);          // "✅ Ready" / "❌ Not Ready"
std::string YesMark(bool yes);              // "✅ Yes" / "❌ No"
std::string EnabledMark(bool enabled);      // "✅ Enabled" / "❌ Disabled"
std::string AvailableMark(bool available);  // "✅ Available" / "❌ Not Available"

// The test panel's seven lines, ending with "Refresh Timer: 12.3s / 30s".
std::string StatusText(const AdStatus& status);

}  // namespace game
