#pragma once
// Keyboard key names, as game code and scripts write them ("E", "Space",
// "LeftShift", "Alpha1"), matched without regard to case.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one spelling a key is kept under (lower case, aliases folded:
// "Alpha1" is "1", "Enter" is "return"); nothing when `name` is no key.
std::optional<std::string> CanonicalKey(std::string_view name);

}  // namespace engine
