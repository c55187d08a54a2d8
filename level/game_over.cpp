#include "level/game_over.h"

#include "level/game_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace game {

void GameOver::OnTriggerEnter(Collider* other) {
  for (const std::string& tag : tags) {
    if (tag != other->tag()) continue;
    // The scene's manager, searched for rather than taken from its static instance.
    GameManager* manager = FindObjectOfType<GameManager>();
    if (!manager) {
      Debug::LogWarning("No gameplay manager in the scene: the hazard ends nothing", this);
      return;
    }
    manager->GameOver();
  }
}

}  // namespace game
