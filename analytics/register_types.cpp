/*
 * Makes FirebaseManager known to the engine's type registry by name.
 */
#include "analytics/register_types.h"

#include "analytics/firebase_manager.h"

namespace game {

void RegisterAnalyticsTypes() { engine::TypeRegistry::Register<FirebaseManager>("FirebaseManager"); }

}  // namespace game
