#pragma once
// What every mediation ad object has: an ad unit, a load, a destroy and the
// events of loading and displaying. Its events are raised on the main
// thread, where its state changes with them. A call on a destroyed object
// (or one made before the SDK was reset) is logged and does nothing, and a
// destroyed object raises no event any more. Main thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include "platform/levelplay_sdk/levelplay_types.h"
#include "platform/sdk/sdk_event.h"

namespace engine::levelplay {

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  SdkEvent<AdInfo> OnAdLoaded;
  SdkEvent<AdError> OnAdLoadFailed;
  SdkEvent<AdInfo> OnAdDisplayed;
  SdkEvent<AdInfo, AdError> OnAdDisplayFailed;
  SdkEvent<AdInfo> OnAdClicked;

  const std::string& AdUnitId() const { return adUnitId_; }
  // A load while one is under way, or while the ad is up, is ignored.
  void LoadAd();
  void DestroyAd();
  bool IsDestroyed() const;

 protected:
  enum class Phase { Empty, Loading, Ready, Showing };

  Ad(const char* kind, std::string adUnitId);
  const char* Kind() const { return kind_; }
  // Whether a call may go on; logs the ones that may not.
  bool Usable(const char* call) const;
  // Raises through `raise` at the next frame (after `seconds`) unless the
  // object is destroyed by then.
  void DeliverAfter(double seconds, std::function<void()> raise);
  // The load completed with an ad; `reloaded` when one was ready before.
  virtual void Loaded(const AdInfo& info, bool reloaded) = 0;
  // The placement a loaded ad reports.
  virtual std::string LoadPlacement() const { return {}; }
  // After DestroyAd: lets go of the handlers (and whatever else the object holds).
  virtual void Destroyed();

  mutable std::mutex mutex_;
  Phase phase_ = Phase::Empty;

 private:
  const char* kind_;
  const std::string adUnitId_;
  const uint64_t generation_;
  bool destroyed_ = false;
};

// Rewarded and interstitial ads: ready once loaded, shown once per load.
class FullScreenAd : public Ad {
 public:
  SdkEvent<AdInfo> OnAdClosed;
  SdkEvent<AdInfo> OnAdInfoChanged;  // a load of a ready ad brought another one

  bool IsAdReady() const;
  // Fails to display (OnAdDisplayFailed) when the ad is not ready or another
  // full-screen ad is up.
  void ShowAd(const std::string& placementName = {});

 protected:
  using Ad::Ad;
  void Loaded(const AdInfo& info, bool reloaded) override;
  void Destroyed() override;
  // Just before the close of a watched ad.
  virtual void Watched(const AdInfo&) {}
};

class RewardedAd final : public FullScreenAd {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);
  RewardedAd(Key, std::string adUnitId) : FullScreenAd("rewarded", std::move(adUnitId)) {}

  SdkEvent<AdInfo, Reward> OnAdRewarded;

 private:
  void Watched(const AdInfo& info) override;
  void Destroyed() override;
};

class InterstitialAd final : public FullScreenAd {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
  InterstitialAd(Key, std::string adUnitId) : FullScreenAd("interstitial", std::move(adUnitId)) {}
};

}  // namespace engine::levelplay
