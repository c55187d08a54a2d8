#pragma once
// The primary ad manager: the game's one front door to ads. Callers reach it
// through AdmobManager::Instance. Every manager that wakes takes over the
// instance (earlier copies stay alive), and its object outlives scene loads,
// so other components may host their own routines on it.
//
// With no ad network in the build (ads/ad_network.h) no ad ever shows: the
// requests count, report and load as they would when no ad is available.
#include <string>
#include <string_view>
#include <vector>
#include "ads/ad_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class AdmobManager : public Component {
 public:
  static void Describe(TypeBuilder<AdmobManager>& t);

  static inline Ref<AdmobManager> Instance;
  // The primary SDK has reported its start complete; never cleared in a run.
  static inline bool initializeOnce = false;

  float memorySize = 0;  // megabytes, taken when the manager wakes
  RectBannerAdReference rectBannerReference;
  std::vector<InterstitialReference> interstitialReferences;  // entries 0 and 1 are used
  std::string rewardedVideoAdID;
  bool AdmobRewardedLoaded = false;
  bool CanShowRewarded = false;  // a rewarded ad has been started; holds back app-open ads
  bool canShowAd = true;         // app-open ads are allowed
  bool ishowingint = false;      // an interstitial is on screen
  bool ShowAppopenint = false;   // a full-screen ad was just started
  bool intcounting = false;      // the window of the "ShowInterstitialAd" event is open
  int showCount = 0;             // interstitial requests that passed the remote switch
  // What a rewarded ad grants; set by its caller, read only at pay-out.
  int Option = 0;

  void Awake() override;

  // Every interstitial the game asks for, behind the remote switch "AllAds".
  void ShowInterstitialAd();
  // Starts the rewarded routine; waits in real time before it acts.
  void ShowRewardedVideoAd();
  // The one reward dispatcher, called when a rewarded ad pays out: grants
  // what Option selects (reward_option.h); Option keeps its value.
  void Reward();
  void RequestRewardedVideoAd();
  void ShowRectBannerAd();
  void HideRectBannerAd();

 private:
  Routine ShowRewardedAd();
  Routine waitforint();
  Routine WaitForShowInt();
  void ShowInterstitialFromNetworks();
  void ShowRewardedFromNetworks();
  void RequestConsentInfoUpdate();
  void OnRewardedLoadFailed(std::string_view error) const;
};

}  // namespace game
