#pragma once
// The primary ad SDK's banner view: made for an ad unit with a size (an
// anchored adaptive banner or the medium rectangle) and a place on the
// screen. A view is visible from the start; a loaded, visible view is on
// screen. Each time it comes on screen it goes into the record of shown
// ads; the first time for each load it also records an impression and
// pays. Main thread; events arrive as the SDK raises them.
// Settings (mobile_ads.h) under "banner", or "rect_banner" for the medium
// rectangle.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include "platform/admob_sdk/ad_types.h"
#include "platform/sdk/sdk_event.h"

namespace engine::admob {

class BannerView : public std::enable_shared_from_this<BannerView> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  BannerView(Key, std::string adUnitId, AdSize size, AdPosition position, uint64_t generation);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  SdkEvent<> OnBannerAdLoaded;
  SdkEvent<AdError> OnBannerAdLoadFailed;
  SdkEvent<> OnAdClicked;
  SdkEvent<> OnAdOpened;  // a click opened the ad's full-screen content
  SdkEvent<> OnAdClosed;  // ... and it closed
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<AdValue> OnAdPaid;

  // A new load replaces the one under way; the view keeps its last ad meanwhile.
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  // Takes the view off the screen for good; later calls are logged and ignored.
  void Destroy();

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const;
  bool IsLoaded() const;
  bool IsVisible() const;
  bool IsOnScreen() const;  // loaded and visible
  bool IsDestroyed() const;
  ResponseInfo GetResponseInfo() const;

  // What a player does: a click on the view while it is on screen opens its
  // full-screen content for a while ("expanded_seconds").
  void Click();

 private:
  const char* Kind() const;
  // Whether a call may go on; logs the ones made on a destroyed view.
  bool Usable(const char* call) const;
  // On the worker: the view of load `load` comes on screen, if it still may.
  void Appear(uint64_t load);

  const std::string adUnitId_;
  const AdSize size_;
  const uint64_t generation_;
  mutable std::mutex mutex_;
  AdPosition position_;
  bool visible_ = true;
  bool loaded_ = false;
  bool appeared_ = false;   // on screen since it was last shown or loaded
  bool impressed_ = false;  // the current load's impression is recorded
  bool destroyed_ = false;
  uint64_t load_ = 0;  // the latest load; an older one's completion is dropped
  ResponseInfo response_;
};

}  // namespace engine::admob
