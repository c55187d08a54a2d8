#include "app/game_types.h"

#include "analytics/register_types.h"
#include "platform/engine/platform_types.h"

namespace game {

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  RegisterAnalyticsTypes();
  // Each module adds its registration call here.
}

}  // namespace game
