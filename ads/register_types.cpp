#include "ads/register_types.h"

#include "ads/admob_manager.h"

namespace game {

void RegisterAdsTypes() { engine::TypeRegistry::Register<AdmobManager>("AdmobManager"); }

}  // namespace game
