/*
 * Registers the listed axes on enable and unregisters them on disable, using a copy so that edits
 * to axes in between cannot unbalance the counts.
 */
#include "platform/input/touch_controls.h"

#include "platform/input/touch_input.h"

namespace engine {

void TouchControls::OnEnable() {
  provided_ = axes;
  for (const std::string& a : provided_) TouchInput::RegisterAxis(a);
}

void TouchControls::OnDisable() {
  for (const std::string& a : provided_) TouchInput::UnregisterAxis(a);
  provided_.clear();
}

}  // namespace engine
