#pragma once
// The names of the touch controls' axes and buttons the game reads. Each
// module declares the names it reads when it registers its types, so a
// script that feeds another name ("Jmup") can be warned about.
#include <span>
#include <string_view>

namespace engine::InputNames {

void Declare(std::span<const std::string_view> names);
// A declared name (exact case, as the touch controls match them) or a keyboard key.
bool IsKnown(std::string_view name);

}  // namespace engine::InputNames
