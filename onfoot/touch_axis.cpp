/*
 * Both readers pass the value through Finite and catch the unknown-axis error, so callers get a
 * usable number and no exception for an unknown name.
 */
#include "onfoot/touch_axis.h"

#include <cmath>
#include "platform/engine/debug.h"
#include "platform/input/touch_input.h"

namespace game {

namespace {
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

float SafeGetAxis(std::string_view axis) {
  try {
    return Finite(engine::TouchInput::GetAxis(axis));
  } catch (const engine::UnknownAxisError&) {
    return 0;
  }
}

float ReportedAxes::Read(std::string_view axis, const engine::Object* context) {
  try {
    return Finite(engine::TouchInput::GetAxis(axis));
  } catch (const engine::UnknownAxisError& e) {
    // insert() yields true only for a name not yet in the set.
    if (reported_.insert(std::string(axis)).second) {
      engine::Debug::LogError(std::string(e.what()) + ": it reads as 0", context);
    }
    return 0;
  }
}

}  // namespace game
