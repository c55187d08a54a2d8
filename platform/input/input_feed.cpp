#include "platform/input/input_feed.h"

#include "platform/input/input_system.h"
#include "platform/input/key_names.h"

namespace engine::InputFeed {

namespace {
// The channels a fed name reaches: always its named channel, and its key when it is one.
template <class F>
void ForChannels(std::string_view name, F&& f) {
  InputSystem& s = detail::InputState();
  f(s.Named(name));
  if (const std::optional<std::string> key = CanonicalKey(name)) f(s.Key(*key));
}
}  // namespace

void Press(std::string_view name) {
  ForChannels(name, [](InputSystem::Channel& c) { ++c.taps; });
}

void Hold(std::string_view name, float value) {
  ForChannels(name, [value](InputSystem::Channel& c) { InputSystem::Hold(c.feed, value); });
}

void Release(std::string_view name) {
  ForChannels(name, [](InputSystem::Channel& c) { InputSystem::Release(c.feed, c); });
}

void Reset() {
  if (auto* s = World::Get().FindSystem<InputSystem>()) s->Clear();
}

}  // namespace engine::InputFeed
