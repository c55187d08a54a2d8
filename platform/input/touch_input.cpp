#include "platform/input/touch_input.h"

#include "platform/input/input_system.h"

namespace engine::TouchInput {

namespace {
const InputSystem::Channel* Find(std::string_view name) {
  const InputSystem* s = detail::InputIfAny();
  return s ? s->FindNamed(name) : nullptr;
}

float Axis(std::string_view name) {
  const auto* c = Find(name);
  if (!c) return 0;
  return c->touchAxis != 0 ? c->touchAxis : c->feedAxis;
}
}  // namespace

float GetAxis(std::string_view name) { return Axis(name); }
float GetAxisRaw(std::string_view name) { return Axis(name); }

bool GetButton(std::string_view name) {
  const auto* c = Find(name);
  return c && c->held;
}

bool GetButtonDown(std::string_view name) {
  const auto* c = Find(name);
  return c && c->down;
}

bool GetButtonUp(std::string_view name) {
  const auto* c = Find(name);
  return c && c->up;
}

void SetAxis(std::string_view name, float value) { detail::InputState().Named(name).touchAxis = value; }
void SetAxisZero(std::string_view name) { SetAxis(name, 0); }

void SetButtonDown(std::string_view name) {
  auto& c = detail::InputState().Named(name);
  InputSystem::Hold(c.touch, 1);
}

void SetButtonUp(std::string_view name) {
  auto& c = detail::InputState().Named(name);
  InputSystem::Release(c.touch, c);
}

}  // namespace engine::TouchInput
