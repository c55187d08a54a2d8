/*
 * Reads and feeds virtual buttons and axes through the same named channels that fed input uses.
 * Buttons go through a channel's touch source and wait for the next latch, while an axis value is
 * written straight to the channel. Whether an axis exists depends on its provider count, not on
 * its channel.
 */
#include "platform/input/touch_input.h"

#include "platform/input/input_system.h"

namespace engine::TouchInput {

namespace {
const InputSystem::Channel* Find(std::string_view name) {
  const InputSystem* s = detail::InputIfAny();
  return s ? s->FindNamed(name) : nullptr;
}

float Axis(std::string_view name) {
  // Feeding a name does not make it an axis, so a fed name without a provider still throws.
  if (!AxisExists(name)) throw UnknownAxisError(name);
  const auto* c = Find(name);
  if (!c) return 0;
  return c->touchAxis != 0 ? c->touchAxis : c->feedAxis;
}
}  // namespace

bool AxisExists(std::string_view name) {
  const InputSystem* s = detail::InputIfAny();
  return s && s->HasTouchAxis(name);
}

void RegisterAxis(std::string_view name) { detail::InputState().AddTouchAxis(name); }

void UnregisterAxis(std::string_view name) {
  if (auto* s = World::Get().FindSystem<InputSystem>()) s->RemoveTouchAxis(name);
}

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

void SetAxis(std::string_view name, float value) {
  InputSystem& s = detail::InputState();
  // Adds a provider only when there is none, so repeated calls count once and a single
  // UnregisterAxis can undo them.
  if (!s.HasTouchAxis(name)) s.AddTouchAxis(name);
  s.Named(name).touchAxis = value;
}
void SetAxisZero(std::string_view name) { SetAxis(name, 0); }

void SetButtonDown(std::string_view name) {
  auto& c = detail::InputState().Named(name);
  InputSystem::Hold(c.touch, 1);
}

void SetButtonUp(std::string_view name) {
  auto& c = detail::InputState().Named(name);
  // Only the touch source is let go: a button also held by the feed stays held. A down and up
  // between two latches becomes a queued tap.
  InputSystem::Release(c.touch, c);
}

}  // namespace engine::TouchInput
