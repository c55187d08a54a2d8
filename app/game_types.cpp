/*
 * Registers the component types of the platform and then of each game module, through one call per
 * module. RunSession calls it after resetting the world and before it loads the build list and the
 * first scene, so the types are registered by the time a scene needs them.
 */
#include "app/game_types.h"

#include "ads/register_types.h"
#include "analytics/register_types.h"
#include "diagnostics/register_types.h"
#include "frontend/register_types.h"
#include "level/register_types.h"
#include "multiplayer/register_types.h"
#include "onfoot/register_types.h"
#include "platform/camera/register_types.h"
#include "platform/car_physics/register_types.h"
#include "platform/engine/platform_types.h"
#include "vehicles/register_types.h"

namespace game {

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  engine::RegisterCameraTypes();
  engine::RegisterCarPhysicsTypes();
  RegisterAnalyticsTypes();
  RegisterAdsTypes();
  RegisterVehiclesTypes();
  RegisterFrontendTypes();
  RegisterLevelTypes();
  RegisterOnfootTypes();
  RegisterMultiplayerTypes();
  RegisterDiagnosticsTypes();
  // Each module adds its registration call here.
}

}  // namespace game
