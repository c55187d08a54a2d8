/*
 * Keeps a channel for each fed key and name, and turns input arriving at any time into per-frame
 * state. Hold and Release change a channel's sources between frames; Run then latches every
 * channel once, working out held, down and up for the readers. Touch axes are counted apart from
 * the channels, so clearing the input leaves them alone.
 */
#include "platform/input/input_system.h"

namespace engine {

void InputSystem::Run(FrameSlot) {
  for (auto& [name, c] : keys_) Latch(c);
  for (auto& [name, c] : named_) Latch(c);
}

void InputSystem::Latch(Channel& c) {
  // A press holds for one frame, then lets go for one, so that two presses
  // in a row read as two.
  if (c.tapHeld) {
    // With no source held and taps at 2, the frames read down, up, down, up. Taking the next tap
    // in this branch would keep held true and hide the second press.
    c.tapHeld = false;
  } else if (c.taps > 0) {
    --c.taps;
    c.tapHeld = true;
  }
  // From here on a held source has been seen by a latch, so its Release adds no extra tap.
  c.feed.pressedSinceLatch = c.touch.pressedSinceLatch = false;
  const bool now = c.feed.held || c.touch.held || c.tapHeld;
  // Both edges compare with the previous frame's held, so they must be computed before it is
  // overwritten.
  c.down = now && !c.held;
  c.up = !now && c.held;
  c.held = now;
  c.feedAxis = c.feed.held ? c.feed.value : (c.tapHeld ? 1.0f : 0.0f);
}

void InputSystem::Hold(Source& s, float value) {
  if (!s.held) s.pressedSinceLatch = true;
  s.held = true;
  s.value = value;
}

void InputSystem::Release(Source& s, Channel& c) {
  if (s.held && s.pressedSinceLatch) ++c.taps;  // never latched as held: keep it as a press
  s = {};
}

InputSystem::Channel& InputSystem::Named(std::string_view name) {
  auto it = named_.find(name);
  if (it == named_.end()) it = named_.emplace(std::string(name), Channel{}).first;
  return it->second;
}

const InputSystem::Channel* InputSystem::FindKey(std::string_view canonical) const {
  auto it = keys_.find(canonical);
  return it == keys_.end() ? nullptr : &it->second;
}

const InputSystem::Channel* InputSystem::FindNamed(std::string_view name) const {
  auto it = named_.find(name);
  return it == named_.end() ? nullptr : &it->second;
}

// The previous held goes too, so a key that was down gives no up frame afterwards.
void InputSystem::Clear() {
  keys_.clear();
  named_.clear();
}

void InputSystem::AddTouchAxis(std::string_view name) {
  auto it = touchAxes_.find(name);
  if (it == touchAxes_.end()) it = touchAxes_.emplace(std::string(name), 0).first;
  ++it->second;
}

void InputSystem::RemoveTouchAxis(std::string_view name) {
  auto it = touchAxes_.find(name);
  if (it != touchAxes_.end() && --it->second <= 0) touchAxes_.erase(it);
}

namespace detail {
InputSystem& InputState() { return World::Get().System<InputSystem>(); }
const InputSystem* InputIfAny() { return World::Get().FindSystem<InputSystem>(); }
}  // namespace detail

}  // namespace engine
