#pragma once

namespace engine {
// Registers the audio components (called from RegisterPlatformTypes).
void RegisterAudioTypes();
}  // namespace engine
