#pragma once
// The stored preference keys of the game, in one place. Every integer read
// takes 0 for an absent key.
#include <string>
#include <string_view>

namespace game::PrefKeys {

inline constexpr std::string_view kCoins = "Coins";
// Followed by the character index in decimal; 1 means owned.
inline constexpr std::string_view kCharacterUnlockedPrefix = "CharacterUnlocked_";
inline constexpr std::string_view kSelectedCharacter = "SelectedCharacter";
inline constexpr std::string_view kStartPosition = "startposition";
inline constexpr std::string_view kPoliceMode = "PoliceMode";    // 1: police
inline constexpr std::string_view kMultiplayer = "multiplayer";  // non-zero: on
// The progress keys, reached only through Preferences.
inline constexpr std::string_view kSound = "_sound";
inline constexpr std::string_view kLevel = "_Level";
inline constexpr std::string_view kLevelUnlock = "_LevelUnlock";
inline constexpr std::string_view kScore = "_score";

inline std::string CharacterUnlocked(int index) {
  return std::string(kCharacterUnlockedPrefix) + std::to_string(index);
}

}  // namespace game::PrefKeys
