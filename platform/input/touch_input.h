#pragma once
// The touch-control package: virtual buttons and axes by (case-sensitive)
// name, fed by on-screen controls and by InputFeed, read by game code in
// place of keys. Button presses and releases show from the start of the next
// frame; an axis set here reads back at once and wins over a fed one while
// it is not zero.
#include <string_view>

namespace engine::TouchInput {

float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);  // pressed in this frame
bool GetButtonUp(std::string_view name);    // released in this frame

// How on-screen controls feed it.
void SetAxis(std::string_view name, float value);
void SetAxisZero(std::string_view name);
void SetButtonDown(std::string_view name);
void SetButtonUp(std::string_view name);

}  // namespace engine::TouchInput
