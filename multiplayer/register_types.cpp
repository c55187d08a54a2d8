/*
 * Enters the simulated multiplayer's component classes in the engine's type registry.
 */
#include "multiplayer/register_types.h"

#include "multiplayer/ai_prefab_setup_helper.h"
#include "multiplayer/fake_multiplayer_manager.h"
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/multiplayer_hud.h"
#include "multiplayer/player_name_tag.h"

namespace game {

void RegisterMultiplayerTypes() {
  using engine::TypeRegistry;
  // The name is a string apart from the template argument, so renaming a class leaves its
  // registered name as it was.
  TypeRegistry::Register<FakeMultiplayerManager>("FakeMultiplayerManager");
  TypeRegistry::Register<FakePlayerAI>("FakePlayerAI");
  TypeRegistry::Register<PlayerNameTag>("PlayerNameTag");
  TypeRegistry::Register<MultiplayerHUD>("MultiplayerHUD");
  TypeRegistry::Register<AIPrefabSetupHelper>("AIPrefabSetupHelper");
}

}  // namespace game
