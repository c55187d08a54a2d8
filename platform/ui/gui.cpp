/*
 * Turns immediate-mode calls into records on the world's GUI pass instead of drawing pixels. Each
 * draw call first asks for the pass and returns without recording when it gets null.
 */
#include "platform/ui/gui.h"

#include "platform/core/log.h"
#include "platform/engine/world.h"
#include "platform/ui/gui_pass.h"

namespace engine {

namespace GUI {

void DrawTexture(const Rect& position, const Texture2D& image) {
  GuiPass* pass = GuiPass::ForDrawing("GUI.DrawTexture");
  if (!pass) return;
  if (!image) {
    Log::Error("GUI.DrawTexture: no texture to draw");
    return;
  }
  GuiDraw d;
  d.kind = GuiDraw::Kind::Texture;
  d.rect = position;
  d.texture = image;
  // The tint is copied into the record, so a later SetColor changes only the draws after it.
  d.color = pass->tint;
  pass->Record(std::move(d));
}

void Label(const Rect& position, std::string_view text, const GUIStyle& style) {
  GuiPass* pass = GuiPass::ForDrawing("GUI.Label");
  if (!pass) return;
  GuiDraw d;
  d.kind = GuiDraw::Kind::Label;
  d.rect = position;
  d.text = std::string(text);
  d.style = style;
  d.color = pass->tint;
  pass->Record(std::move(d));
}

void Label(const Rect& position, std::string_view text) { Label(position, text, GUIStyle{}); }

// Neither tint function checks for OnGUI; a tint set outside it lasts until the next pass starts.
Color color() { return World::Get().System<GuiPass>().tint; }
void SetColor(Color tint) { World::Get().System<GuiPass>().tint = tint; }

}  // namespace GUI

}  // namespace engine
