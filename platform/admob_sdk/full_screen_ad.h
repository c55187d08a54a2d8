#pragma once
// The primary ad SDK's full-screen formats: app-open, interstitial and
// rewarded ads. A static Load gives an ad (or why there is none) on the
// SDK's thread after the load latency; a loaded ad can be shown once. While
// it is up the app is paused (full_screen_ads.h); it opens (impression,
// paid), stays up for its show time, pays a rewarded ad's reward when
// watched, and closes. Load and Show on the main thread. Settings: mobile_ads.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include "platform/admob_sdk/ad_types.h"
#include "platform/sdk/sdk_event.h"

namespace engine::admob {

namespace detail {
// Only the stand-in makes ads.
struct AdKey {
  explicit AdKey() = default;
};
}  // namespace detail

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(detail::AdKey, const char* kind, std::string adUnitId, ResponseInfo response, Reward reward,
               uint64_t generation);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  SdkEvent<> OnAdOpened;  // the ad covers the app
  SdkEvent<> OnAdClosed;
  SdkEvent<AdError> OnAdFailedToShow;
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<AdValue> OnAdPaid;
  SdkEvent<> OnAdClicked;

  const std::string& AdUnitId() const { return adUnitId_; }
  ResponseInfo GetResponseInfo() const { return response_; }
  // Loaded, not shown yet, not destroyed, and from this run of the SDK.
  bool CanShowAd() const;
  // Raises no event from now on (a show under way still ends and gives the app back).
  void Destroy();

 protected:
  void ShowAd(std::function<void(const Reward&)> earned);
  const Reward& RewardItem() const { return reward_; }

 private:
  enum class Phase { Loaded, Showing, Spent };
  bool Live() const;
  // Raises through the SDK's dispatch unless the ad is gone by then.
  void RaiseIfLive(std::function<void()> raise);

  const char* kind_;
  const std::string adUnitId_;
  const ResponseInfo response_;
  const Reward reward_;
  const uint64_t generation_;
  mutable std::mutex mutex_;
  Phase phase_ = Phase::Loaded;
  bool destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<AdError>&)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  void Show() { ShowAd(nullptr); }
};

class RewardedAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const std::optional<AdError>&)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  // `earned` runs when the player has watched the ad to its end, before it closes.
  void Show(std::function<void(const Reward&)> earned) { ShowAd(std::move(earned)); }
  Reward GetRewardItem() const { return RewardItem(); }
};

class AppOpenAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<AdError>&)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  void Show() { ShowAd(nullptr); }
};

}  // namespace engine::admob
