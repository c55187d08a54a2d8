#pragma once
// The primary network's medium-rectangle banner, owned by the ad manager. It
// never shows by itself: it is hidden when its load starts and again when
// the load completes, and comes on screen only when asked (the loading
// screen). A view, once made, is reused for every later show.
#include <memory>
#include <string>
#include "platform/admob_sdk/ad_types.h"
#include "platform/admob_sdk/banner_view.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace game {

class AdmobManager;

struct RectBannerAdReference {
  std::string rectBannerID;
  engine::admob::AdPosition adPosition = engine::admob::AdPosition::Center;
  bool enableDebugLogs = true;  // gates the information lines; warnings and errors always go out
  std::shared_ptr<engine::admob::BannerView> RectBanner;
  bool isLoaded = false;
  bool isShowing = false;  // on screen: set when shown, cleared whenever hidden or destroyed

  static void Describe(engine::RecordBuilder<RectBannerAdReference>& r);

  // Makes a new view (destroying an earlier one) and loads it, hidden.
  void RequestRectBanner();
  void ShowRectBanner();
  void HideRectBanner();
  void DestroyRectBanner();
  void ReloadRectBanner();
  void SetRectBannerPosition(engine::admob::AdPosition position);
  bool IsRectBannerLoaded() const;
  bool IsRectBannerShowing() const;
  // "Not Initialized", "Loading", "Loaded but Hidden" or "Loaded and Showing".
  std::string GetRectBannerStatus() const;

  // The manager that owns the rectangle, for the SDK's callbacks.
  void Bind(const AdmobManager* owner);

 private:
  void Info(const std::string& line) const;
  void Hide();

  engine::RefBase owner_;
};

}  // namespace game
