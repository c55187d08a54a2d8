// The primary network's rewarded ad as the mediation fallback sees it. Until
// the rewarded flow loads one, there is none: the fallback then asks for one.
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "platform/engine/debug.h"

namespace game {

bool AdmobManager::IsAdMobRewardedAdReady() const {
  return RewardBasedVideo && AdmobRewardedLoaded && RewardBasedVideo->CanShowAd();
}

void AdmobManager::ShowAdMobRewardedAd() {
  if (!IsAdMobRewardedAdReady()) {
    Debug::Log("[ADMOB_DEBUG] Rewarded ad is not ready");
    return;
  }
  const Ref<AdmobManager> self(this);
  // The SDK pays out on its own thread; the reward is granted on the main thread.
  RewardBasedVideo->Show(AdmobMainThread::Deliver<admob::Reward>([self](const admob::Reward&) {
    if (AdmobManager* manager = self.get()) manager->Reward();
  }));
}

}  // namespace game
