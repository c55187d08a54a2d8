/*
 * Enters the level components in the type registry under their class names. Lookup by name can
 * find them only after this has run, and a component added to level play needs its own line here.
 */
#include "level/register_types.h"

#include "level/game_manager.h"
#include "level/game_over.h"
#include "level/level_complete.h"
#include "level/level_manager.h"
#include "level/mission_ai.h"
#include "level/optimizer.h"
#include "level/player_collision.h"

namespace game {

void RegisterLevelTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<GameManager>("GameManager");
  TypeRegistry::Register<LevelManager>("LevelManager");
  TypeRegistry::Register<MissionAI>("MissionAI");
  TypeRegistry::Register<PlayerCollision>("PlayerCollision");
  TypeRegistry::Register<LevelComplete>("LevelComplete");
  TypeRegistry::Register<GameOver>("GameOver");
  TypeRegistry::Register<Optimizer>("Optimizer");
}

}  // namespace game
