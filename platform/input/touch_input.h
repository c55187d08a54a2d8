#pragma once
// The touch-control package: virtual buttons and axes by (case-sensitive)
// name, fed by on-screen controls and by InputFeed, read by game code in
// place of keys. Button presses and releases show from the start of the next
// frame; an axis set here reads back at once and wins over a fed one while
// it is not zero.
//
// An axis exists while some on-screen control provides it (a TouchControls
// component, RegisterAxis, or SetAxis); reading one that does not exist
// throws UnknownAxisError, so a caller can tell a missing control from an
// axis at rest. Buttons need no control: an unknown button is not pressed.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class UnknownAxisError : public std::invalid_argument {
 public:
  explicit UnknownAxisError(std::string_view axis)
      : std::invalid_argument("no touch axis named '" + std::string(axis) + "'"), axis_(axis) {}
  const std::string& axis() const { return axis_; }

 private:
  std::string axis_;
};

}  // namespace engine

namespace engine::TouchInput {

// Throw UnknownAxisError when no control provides the axis.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool AxisExists(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);  // pressed in this frame
bool GetButtonUp(std::string_view name);    // released in this frame

// How on-screen controls feed it. Each RegisterAxis is undone by one
// UnregisterAxis; SetAxis also makes the axis exist.
void RegisterAxis(std::string_view name);
void UnregisterAxis(std::string_view name);
void SetAxis(std::string_view name, float value);
void SetAxisZero(std::string_view name);
void SetButtonDown(std::string_view name);
void SetButtonUp(std::string_view name);

}  // namespace engine::TouchInput
