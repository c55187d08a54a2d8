#pragma once

namespace game {
// Registers level play's component types. Idempotent.
void RegisterLevelTypes();
}  // namespace game
