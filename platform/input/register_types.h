#pragma once

namespace engine {
// The input module's component types (the touch controls).
void RegisterInputTypes();
}  // namespace engine
