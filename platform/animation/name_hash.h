#pragma once
// The number an animator name (parameter, state, "Layer.State" path) is
// known by: the same for the same text in every run.
#include <string_view>

namespace engine {

int AnimatorNameHash(std::string_view name);

}  // namespace engine
