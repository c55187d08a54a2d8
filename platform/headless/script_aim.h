#pragma once
// The "aim" step: the view (the main camera) turned onto an object through
// the look axes, a frame at a time, as a hand on the mouse would turn it.
#include <functional>
#include <string>
#include "platform/core/math.h"

namespace engine {

class GameObject;

// What a player aims at: the middle of what the object and its children
// draw, or its position when they draw nothing.
Vector3 AimPoint(const GameObject& target);

// Feeds "Mouse X" (right) and "Mouse Y" (up) each frame, learning from the
// view how far a unit turns it, until the main camera looks at the target's
// aim point within kAimToleranceDegrees; then lets both go. `frame` runs one
// frame and returns false when the run is stopping (the step ends there).
// False, with `error`, when the view could not be brought there within
// `maxFrames` frames or something keeps it from turning.
inline constexpr float kAimToleranceDegrees = 0.2f;
bool AimView(const std::string& targetName, long long maxFrames, const std::function<bool()>& frame,
             std::string& error);

}  // namespace engine
