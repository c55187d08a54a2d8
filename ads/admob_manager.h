#pragma once
// The primary ad manager: the game's one front door to ads. Callers reach it
// through AdmobManager::Instance. Every manager that wakes takes over the
// instance (earlier copies stay alive), and its object outlives scene loads,
// so other components may host their own routines on it.
//
// On its first frame, when the device is online, it asks the consent
// module, starts the primary ad SDK once per process and then requests the
// first ads at fixed delays (admob_startup.cpp). Every frame it checks the
// connection: offline, it shows its no-internet panel and holds the game
// still. The SDK's callbacks are handled on the main thread
// (admob_main_thread.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "ads/banner_ad_reference.h"
#include "ads/interstitial_reference.h"
#include "ads/rect_banner_ad_reference.h"
#include "platform/admob_sdk/full_screen_ad.h"
#include "platform/admob_sdk/mobile_ads.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class LevelPlayAdsManager;

class AdmobManager : public Component {
 public:
  static void Describe(TypeBuilder<AdmobManager>& t);

  static inline Ref<AdmobManager> Instance;
  // The primary SDK has reported its start complete; never cleared while the
  // SDK runs (a reset of the SDK stand-ins is a new process to the game).
  static inline bool initializeOnce = false;

  Ref<LevelPlayAdsManager> levelPlayAdsManager;  // the mediation manager, linked in the scene
  float memorySize = 0;                          // megabytes, taken when the manager wakes
  std::vector<BannerAdReference> bannerReferences;  // adaptive banners; entries 0 and 1 are used
  RectBannerAdReference rectBannerReference;
  std::vector<InterstitialReference> interstitialReferences;  // entries 0 and 1 are used
  std::string rewardedVideoAdID;
  std::shared_ptr<admob::RewardedAd> RewardBasedVideo;
  bool AdmobRewardedLoaded = false;
  bool CanShowRewarded = false;  // a rewarded ad has been started; holds back app-open ads
  std::string appOpenId;
  std::shared_ptr<admob::AppOpenAd> AppOpenAd;
  bool isShowingAd = false;  // an app-open ad is on screen
  bool canShowAd = true;     // app-open ads are allowed
  bool isShowTestAds = false;
  bool ishowingint = false;  // an interstitial is on screen
  int admobIntCount = 0;     // primary interstitials closed in this run
  int ironSorceIntCount = 0;  // mediation interstitials closed in this run
  Ref<GameObject> noInternetPanel;
  std::optional<int64_t> _appOpenAdLoadTime;  // UTC (UtcClock, Unix ms) when the held app-open ad loaded
  bool ShowAppopenint = false;  // a full-screen ad was just started; the next resume shows no app-open ad
  bool intcounting = false;     // the window of the "ShowInterstitialAd" event is open
  int showCount = 0;            // interstitial requests that passed the remote switch
  // What a rewarded ad grants; set by its caller, read only at pay-out.
  int Option = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The no-internet panel's buttons.
  void CLoseInternet();
  void LoadScene();

  // Interstitials (admob_interstitials.cpp): every interstitial the game
  // asks for, behind the remote switch "AllAds".
  void ShowInterstitialAd();
  void RequestInterstitialAd();
  void ResetInterstitialFlag();

  // Rewarded ads.
  void ShowRewardedVideoAd();  // starts the rewarded routine; waits in real time before it acts
  // The one reward dispatcher, called when a rewarded ad pays out: grants
  // what Option selects (reward_option.h); Option keeps its value.
  void Reward();
  void RequestRewardedVideoAd();
  // The primary network's rewarded ad, for the mediation manager's fallback:
  // whether one is loaded, and showing it (its pay-out goes through Reward).
  bool IsAdMobRewardedAdReady() const;
  void ShowAdMobRewardedAd();

  // Banners (admob_banners.cpp).
  void RequestBannerAd();
  void HideAdaptiveBanner();
  void ShowRectBannerAd();
  void HideRectBannerAd();

  // Revenue record files (ad_revenue.cpp); neither uses the manager's state.
  static void CheckFileExistance(const std::string& filePath);
  static std::optional<std::string> LoadFileContent(const std::string& path);

  // A consent information update, answered by OnConsentInfoUpdated.
  void RequestConsentInfoUpdate();

 private:
  // Start-up (admob_startup.cpp).
  // The SDK start is made once per process, also with two start routines in
  // flight. This and initializeOnce go with the SDK stand-ins' reset, which
  // is a new process to the game.
  static bool& SdkStartMade();
  void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
  void OnConsentFormDismissed(const std::optional<std::string>& formError);
  Routine intializeAdmobsdk();
  void StartSdk();
  void OnSdkStarted(const admob::InitializationStatus& status);
  Routine InitializeAds();
  void QueueRequest(void (AdmobManager::*request)());

  // Interstitials.
  Routine waitforint();
  Routine WaitForShowInt();
  void ShowInterstitialFromNetworks();
  InterstitialReference& InterstitialSlot(size_t index);

  // Banners.
  Routine LoadNextBannerAd();
  void RequestRectBannerAd();

  // Rewarded ads.
  Routine ShowRewardedAd();
  void ShowRewardedFromNetworks();

  // Not yet wired: the app-open flow.
  void RequestOpenAD();

  // Points the slots back at this manager, for their SDK callbacks.
  void BindSlots();

  bool frozenOffline_ = false;  // the offline freeze held the game in the last frame
};

}  // namespace game
