#pragma once

namespace engine {
// Registers every component type of the engine layer (transform, UI, audio,
// physics, ...). Idempotent; the world calls it when it is created.
void RegisterPlatformTypes();
}  // namespace engine
