#pragma once
// The engine's keyboard and axes, by name. Keys are matched without regard
// to case ("E", "space", "LeftShift"; "Alpha1" is "1"); an unknown key name
// is logged once and reads as not pressed. Headless, the player's keys come
// from InputFeed. Axes are not smoothed: GetAxis and GetAxisRaw agree.
#include <string_view>

namespace engine::Input {

bool GetKey(std::string_view key);
bool GetKeyDown(std::string_view key);  // pressed in this frame
bool GetKeyUp(std::string_view key);    // released in this frame
float GetAxis(std::string_view axis);
float GetAxisRaw(std::string_view axis);

}  // namespace engine::Input
