#pragma once
// The mediation SDK's banner ad object: made for an ad unit with a size, a
// place, a placement name, whether it shows itself once loaded and whether
// it keeps out of the safe area. A loaded banner that is meant to show is
// displayed (the record of shown ads, an impression) after every load and
// every show; hiding takes it off the screen. Main thread.
#include <memory>
#include <string>
#include "platform/levelplay_sdk/levelplay_ad.h"

namespace engine::levelplay {

class BannerAd final : public Ad {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<BannerAd> Create(std::string adUnitId, BannerConfig config = {});
  BannerAd(Key, std::string adUnitId, BannerConfig config);

  SdkEvent<AdInfo> OnAdCollapsed;
  SdkEvent<AdInfo> OnAdExpanded;
  SdkEvent<AdInfo> OnAdLeftApplication;

  void ShowAd();
  void HideAd();
  const BannerConfig& Config() const { return config_; }
  bool IsLoaded() const;
  bool IsOnScreen() const;

  // What a player does: a click on the banner while it is on screen expands
  // it for a while, or leaves the app ("click_leaves_app").
  void Click();

 private:
  void Loaded(const AdInfo& info, bool reloaded) override;
  std::string LoadPlacement() const override { return config_.placementName; }
  void Destroyed() override;
  // On the main thread: the loaded banner comes on screen, or fails to.
  void Display(const AdInfo& info);

  const BannerConfig config_;
  bool wanted_;  // shows whenever it has an ad: set by ShowAd and by showing on load
  bool loaded_ = false;
  bool onScreen_ = false;
};

}  // namespace engine::levelplay
