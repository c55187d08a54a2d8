#pragma once
// The form in which the game's event names reach the analytics SDK.
#include <string>
#include <string_view>

namespace game {

// Lower-cases ASCII letters (whatever the process locale) and turns every
// space into "_"; every other byte, UTF-8 included, stays as it is.
std::string NormalizeEventName(std::string_view name);

}  // namespace game
