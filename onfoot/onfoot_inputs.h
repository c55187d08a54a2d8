#pragma once
// The touch controls' axes and buttons the on-foot player reads, by name.
#include <string_view>

namespace game {

inline constexpr std::string_view kOnFootAxes[] = {"Horizontal", "Vertical", "Mouse X",           "Mouse Y", "Analog X",
                                                   "Analog Y",   "Aim",      "Mouse ScrollWheel", "Fire1",   "Change"};
inline constexpr std::string_view kOnFootButtons[] = {"Sprint", "Jump",     "Fly",    "Aim Shoulder",
                                                      "Fire3",  "Interact", "Reload", "Drop"};

}  // namespace game
