#pragma once
// Drives input the way a player would (scripts, tests, the headless run).
// A name is a touch button and axis, and also a keyboard key when it is a
// key name, so Press("E") is seen by Input::GetKeyDown("e") and by
// TouchInput::GetButtonDown("E"). What is fed shows from the start of the
// next frame:
//   Press("E");  Frames(1) -> down;  Frames(1) -> up;  Frames(1) -> idle
#include <string_view>

namespace engine::InputFeed {

// Down for one frame, up the next. Presses made before one shows queue up.
void Press(std::string_view name);
// Held down (a button) or held at `value` (an axis) until Release.
void Hold(std::string_view name, float value = 1);
void Release(std::string_view name);
// Forgets everything fed and latched.
void Reset();

}  // namespace engine::InputFeed
