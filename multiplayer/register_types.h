#pragma once

namespace game {
// Registers the simulated multiplayer's component types. Idempotent.
void RegisterMultiplayerTypes();
}  // namespace game
