/*
 * Answers key and axis queries from the state latched at the start of the frame. Key names are
 * folded to their canonical spelling before the lookup, while axis names are looked up exactly as
 * given. Reading creates no channel, so a valid name that was never fed reads as not pressed or 0.
 */
#include "platform/input/input.h"

#include <set>
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/input/key_names.h"

namespace engine::Input {

namespace {
const InputSystem::Channel* KeyChannel(std::string_view key) {
  const std::optional<std::string> canonical = CanonicalKey(key);
  if (!canonical) {
    // Keeps the spelling as given, so "Foo" and "foo" are logged once each, however often they are
    // polled.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(key)).second) Log::Error("Input: unknown key name '" + std::string(key) + "'");
    return nullptr;
  }
  const InputSystem* s = detail::InputIfAny();
  return s ? s->FindKey(*canonical) : nullptr;
}

float Axis(std::string_view axis) {
  const InputSystem* s = detail::InputIfAny();
  const InputSystem::Channel* c = s ? s->FindNamed(axis) : nullptr;
  return c ? c->feedAxis : 0.0f;
}
}  // namespace

bool GetKey(std::string_view key) {
  const auto* c = KeyChannel(key);
  return c && c->held;
}

bool GetKeyDown(std::string_view key) {
  const auto* c = KeyChannel(key);
  return c && c->down;
}

bool GetKeyUp(std::string_view key) {
  const auto* c = KeyChannel(key);
  return c && c->up;
}

float GetAxis(std::string_view axis) { return Axis(axis); }
float GetAxisRaw(std::string_view axis) { return Axis(axis); }

}  // namespace engine::Input
