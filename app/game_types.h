#pragma once

namespace game {
// Registers every component type of the game with the engine. Idempotent.
void RegisterGameTypes();
}  // namespace game
