#pragma once
// One adaptive banner slot of the primary network, owned by the ad manager:
// a full-width anchored banner that shows itself as soon as it has loaded
// and then hides the mediation banner. Each request replaces the slot's view.
#include <cstddef>
#include <memory>
#include <string>
#include "ads/slot_binding.h"
#include "platform/admob_sdk/ad_types.h"
#include "platform/admob_sdk/banner_view.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace game {

class AdmobManager;

struct BannerAdReference {
  std::string bannerID;
  engine::admob::AdPosition adPosition = engine::admob::AdPosition::Bottom;
  // The slot's view, loaded or not; kept when its load fails.
  std::shared_ptr<engine::admob::BannerView> Banner;

  static void Describe(engine::RecordBuilder<BannerAdReference>& r);

  // Creates a new view (destroying the slot's previous one) and loads it.
  void RequestBanner();
  // Takes the view off the screen for good and empties the slot.
  void DestroyBanner();

  // The manager that owns the slot and its place there (see InterstitialReference).
  void Bind(const AdmobManager* owner, size_t index);

 private:
  void OnLoaded();

  SlotBinding binding_;
};

}  // namespace game
