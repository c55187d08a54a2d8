#include "ads/admob_manager.h"

#include <string>
#include "ads/levelplay_ads_manager.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/device/system_info.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace game {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

bool Online() { return Application::internetReachability() != NetworkReachability::NotReachable; }

}  // namespace

void AdmobManager::Describe(TypeBuilder<AdmobManager>& t) {
  t.Field("levelPlayAdsManager", &AdmobManager::levelPlayAdsManager);
  t.Field("bannerReferences", &AdmobManager::bannerReferences);
  t.Field("rectBannerReference", &AdmobManager::rectBannerReference);
  t.Field("interstitialReferences", &AdmobManager::interstitialReferences);
  t.Field("rewardedVideoAdID", &AdmobManager::rewardedVideoAdID);
  t.Field("appOpenId", &AdmobManager::appOpenId);
  t.Field("isShowTestAds", &AdmobManager::isShowTestAds);
  t.Field("noInternetPanel", &AdmobManager::noInternetPanel);
  t.CodeField("ishowingint", &AdmobManager::ishowingint);
  t.CodeField("ironSorceIntCount", &AdmobManager::ironSorceIntCount);
  t.Method("CLoseInternet", &AdmobManager::CLoseInternet);
  t.Method("LoadScene", &AdmobManager::LoadScene);
  t.Method("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd);
  t.Method("RequestInterstitialAd", &AdmobManager::RequestInterstitialAd);
  t.Method("ResetInterstitialFlag", &AdmobManager::ResetInterstitialFlag);
  t.Method("ShowRewardedVideoAd", &AdmobManager::ShowRewardedVideoAd);
  t.Method("RequestRewardedVideoAd", &AdmobManager::RequestRewardedVideoAd);
  t.Method("RequestBannerAd", &AdmobManager::RequestBannerAd);
  t.Method("HideAdaptiveBanner", &AdmobManager::HideAdaptiveBanner);
  t.Method("Reward", &AdmobManager::Reward);
  t.Method("ShowRectBannerAd", &AdmobManager::ShowRectBannerAd);
  t.Method("HideRectBannerAd", &AdmobManager::HideRectBannerAd);
}

void AdmobManager::Awake() {
  Instance = this;
  SdkStartMade();  // from now on a reset of the SDK forgets its start
  const int memory = SystemInfo::systemMemorySize();
  Debug::Log(std::string("[ADMOB_DEBUG] Show test ads: ") + Flag(isShowTestAds));
  Debug::Log("[ADMOB_DEBUG] Memory size: " + std::to_string(memory) + " MB");
  DontDestroyOnLoad(gameObject());
  if (isShowTestAds) {
    Debug::Log("[ADMOB_DEBUG] Using test ad IDs");
    appOpenId = admob::kTestAppOpenAdUnitId;
  } else {
    Debug::Log("[ADMOB_DEBUG] Using production ad IDs");
  }
  memorySize = static_cast<float>(memory);
  Debug::Log("[ADMOB_DEBUG] Memory size stored: " + std::to_string(memory) + " MB");
  BindSlots();
}

void AdmobManager::BindSlots() {
  for (size_t i = 0; i < interstitialReferences.size(); ++i) interstitialReferences[i].Bind(this, i);
  for (size_t i = 0; i < bannerReferences.size(); ++i) bannerReferences[i].Bind(this, i);
  rectBannerReference.Bind(this);
}

void AdmobManager::Start() {
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  isShowingAd = false;
  Debug::Log("Admob Start");
  Debug::Log("Admob Start1");
  // Offline: no consent and no SDK start now; a later call that needs the SDK asks again.
  if (!Online()) return;
  Debug::Log("Admob Start2");
  RequestConsentInfoUpdate();
}

void AdmobManager::Update() {
  GameObject* panel = noInternetPanel.get();
  if (!Online()) {
    // The game holds still for as long as the device is offline.
    if (panel) panel->SetActive(true);
    Time::SetTimeScale(0);
    frozenOffline_ = true;
    return;
  }
  // Once, on the first frame with a connection again; otherwise the time
  // scale is left to the game. A scene without the panel thaws all the same.
  if (frozenOffline_ || (panel && panel->activeSelf())) {
    frozenOffline_ = false;
    CLoseInternet();
  }
}

void AdmobManager::CLoseInternet() {
  if (GameObject* panel = noInternetPanel.get()) panel->SetActive(false);
  Time::SetTimeScale(1);
}

void AdmobManager::LoadScene() { SceneManager::LoadScene("GameSelection"); }

void AdmobManager::OnApplicationPause(bool paused) {
  if (paused) {
    Debug::Log("[ADMOB_DEBUG] App paused");
    return;
  }
  Debug::Log(std::string("[ADMOB_DEBUG] App resumed - canShowAd: ") + Flag(canShowAd) +
             ", ishowingint: " + Flag(ishowingint) + ", CanShowRewarded: " + Flag(CanShowRewarded));
  // Whatever covered the app has gone; an interstitial cannot still be up.
  if (ishowingint) {
    Debug::Log("[ADMOB_DEBUG] Resetting ishowingint flag");
    ishowingint = false;
  }
  // The app-open ad that a resume may bring comes with the app-open flow.
}

}  // namespace game
