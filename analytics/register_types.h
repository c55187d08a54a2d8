#pragma once

namespace game {
// Registers the analytics module's component types. Idempotent.
void RegisterAnalyticsTypes();
}  // namespace game
