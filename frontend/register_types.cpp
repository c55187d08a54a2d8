/*
 * Registers the front end's components under string names equal to their class names, then adds
 * the shop's reward grants.
 */
#include "frontend/register_types.h"

#include "frontend/canvas_menu.h"
#include "frontend/character_shop.h"
#include "frontend/level_selection.h"
#include "frontend/loading.h"
#include "frontend/player_selection.h"
#include "frontend/selected_character.h"
#include "frontend/shop_rewards.h"
#include "frontend/splash_screen.h"

namespace game {

void RegisterFrontendTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<SplashScreen>("SplashScreen");
  TypeRegistry::Register<CanvasMenu>("CanvasMenu");
  TypeRegistry::Register<PlayerSelection>("PlayerSelection");
  TypeRegistry::Register<LevelSelection>("LevelSelection");
  TypeRegistry::Register<Loading>("Loading");
  TypeRegistry::Register<character>("character");
  TypeRegistry::Register<SelectedCharacter>("SelectedCharacter");
  // No shop has to exist yet: the grants look up character::Instance only when a reward is paid.
  RegisterShopRewardGrants();
}

}  // namespace game
