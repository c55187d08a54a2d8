#pragma once
// The immediate-mode interface: components draw textures and labels in
// screen pixels from their OnGUI (x right, y down from the top-left corner).
// Headless runs draw nothing; each call is recorded (gui_pass.h) so tests
// and scripts can read what the last frame's pass drew. A call from outside
// OnGUI draws nothing and is logged once.
#include <string_view>
#include "platform/core/math.h"
#include "platform/engine/asset.h"
#include "platform/render/texture2d.h"
#include "platform/ui/text_anchor.h"

namespace engine {

struct GUIStyleState {
  Color textColor = Color::black();
};

// How a label is set: a style made in code starts black, upper left, at
// the default font size (0), without word wrap.
struct GUIStyle {
  GUIStyleState normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;
  bool wordWrap = false;
  Font font;
};

namespace GUI {
// The texture stretched over `position`; no texture draws nothing (logged).
void DrawTexture(const Rect& position, const Texture2D& image);
void Label(const Rect& position, std::string_view text, const GUIStyle& style);
void Label(const Rect& position, std::string_view text);  // in a default style
// The tint of everything drawn after it in this pass; white at each pass's start.
Color color();
void SetColor(Color tint);
}  // namespace GUI

}  // namespace engine
