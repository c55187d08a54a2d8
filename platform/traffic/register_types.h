#pragma once

namespace engine {
// Registers the ambient traffic stand-ins (called from RegisterPlatformTypes).
void RegisterTrafficTypes();
}  // namespace engine
