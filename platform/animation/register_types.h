#pragma once

namespace engine {
// The animation module's component types (the Animator).
void RegisterAnimationTypes();
}  // namespace engine
