#pragma once
// The font of the multiplayer labels (name tags, join notifications).
#include "platform/engine/asset.h"
#include "platform/engine/object.h"

namespace game {

inline constexpr const char* kLabelFontName = "InterDisplay-SemiBold";

// The game's label font, or the engine's built-in "Arial.ttf" with a warning
// when the game's is not there.
engine::Font LabelFont(const engine::Object* context);

}  // namespace game
