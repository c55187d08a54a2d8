#pragma once
// One interstitial slot of the primary network, owned by the ad manager: it
// loads (always slot 0's unit), shows and reloads its ad and keeps the
// manager's flags and counters up to date. The ad is held only between a
// successful load and the ad's close or failure to show.
#include <cstddef>
#include <memory>
#include <string>
#include "ads/slot_binding.h"
#include "platform/admob_sdk/full_screen_ad.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace game {

class AdmobManager;

struct InterstitialReference {
  std::string interstitialId;  // overwritten with slot 0's on every request
  std::shared_ptr<engine::admob::InterstitialAd> Interstitial;

  static void Describe(engine::RecordBuilder<InterstitialReference>& r);

  // Starts one load of slot 0's unit; the held ad stays until it completes.
  void RequestInterstitial();
  // Shows the held ad, or reports that none is ready.
  void ShowInterstitial();

  // The manager that owns the slot and its place there, for the SDK's
  // callbacks, which find the slot again through them (or nothing, once
  // the manager is gone).
  void Bind(const AdmobManager* owner, size_t index);

 private:
  void OnLoaded(const std::shared_ptr<engine::admob::InterstitialAd>& ad);
  void OnClosed(const std::weak_ptr<engine::admob::InterstitialAd>& ad);
  void OnFailedToShow(const std::weak_ptr<engine::admob::InterstitialAd>& ad, const engine::admob::AdError& error);
  void Forget(const std::weak_ptr<engine::admob::InterstitialAd>& ad);

  SlotBinding binding_;
};

}  // namespace game
