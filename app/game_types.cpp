#include "app/game_types.h"

#include "platform/engine/platform_types.h"

namespace game {

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  // Each module adds its registration call here.
}

}  // namespace game
