/*
 * Hands four component classes to the engine's type registry, each under a text name spelled
 * exactly like the class itself.
 */
#include "ads/register_types.h"

#include "ads/ad_timer.h"
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "ads/show_time_base_ads.h"

namespace game {

void RegisterAdsTypes() {
  engine::TypeRegistry::Register<LevelPlayAdsManager>("LevelPlayAdsManager");
  engine::TypeRegistry::Register<AdmobManager>("AdmobManager");
  engine::TypeRegistry::Register<AdTimer>("AdTimer");
  engine::TypeRegistry::Register<ShowTimeBaseAds>("ShowTimeBaseAds");
}

}  // namespace game
