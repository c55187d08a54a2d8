#pragma once

namespace engine {
// Registers the UI components (called from RegisterPlatformTypes).
void RegisterUiTypes();
}  // namespace engine
