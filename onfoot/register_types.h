#pragma once

namespace game {
// Registers the on-foot player's component types. Idempotent.
void RegisterOnfootTypes();
}  // namespace game
