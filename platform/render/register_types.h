#pragma once

namespace engine {
// Registers the renderers and particle systems (called from RegisterPlatformTypes).
void RegisterRenderTypes();
}  // namespace engine
