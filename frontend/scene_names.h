#pragma once
// Scene names the game's code loads by name (content/build.json lists them).
#include <string_view>

namespace game::SceneNames {

inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kGameSelection = "GameSelection";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kGamePlay = "GamePlay";

}  // namespace game::SceneNames
