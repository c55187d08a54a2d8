/*
 * Keeps nothing between calls: each one asks Resources again, and each failed load logs its own
 * warning before falling back.
 */
#include "multiplayer/label_font.h"

#include "platform/engine/debug.h"
#include "platform/resources/resources.h"

namespace game {

engine::Font LabelFont(const engine::Object* context) {
  using namespace engine;
  if (Font font = Resources::Load<FontKind>(kLabelFontName)) return font;
  Debug::LogWarning(std::string(kLabelFontName) + " font not found in Resources. Using Arial as fallback.", context);
  return Resources::GetBuiltinResource<FontKind>("Arial.ttf");
}

}  // namespace game
