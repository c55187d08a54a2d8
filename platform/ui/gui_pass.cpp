/*
 * Holds one pass's draw records: Run empties them and resets the tint, then the GUI calls append
 * in order until the next Run.
 */
#include "platform/ui/gui_pass.h"

#include "platform/core/log.h"

namespace engine {

void GuiPass::Run(FrameSlot) {
  drawn_.clear();
  tint = Color::white();
}

const std::vector<GuiDraw>& GuiPass::LastFrame() {
  // Lets a reference be returned without creating the pass in a world that has none.
  static const std::vector<GuiDraw> none;
  const GuiPass* pass = World::Get().FindSystem<GuiPass>();
  return pass ? pass->drawn_ : none;
}

std::string GuiPass::Describe() {
  std::string out;
  for (const GuiDraw& d : LastFrame()) {
    if (!out.empty()) out += "; ";
    if (d.kind == GuiDraw::Kind::Texture) out += "texture " + (d.texture.name().empty() ? "(unnamed)" : d.texture.name());
    else out += "label \"" + d.text + "\"";
    out += " " + ToString(d.rect);
  }
  return out.empty() ? "(none)" : out;
}

GuiPass* GuiPass::ForDrawing(std::string_view call) {
  World& w = World::Get();
  // Fetched before the OnGUI check because the logged-once flag lives on the pass, one per world.
  GuiPass& pass = w.System<GuiPass>();
  if (w.InGuiPass()) return &pass;
  if (!pass.warnedOutside_) {
    pass.warnedOutside_ = true;
    Log::Error(std::string(call) + " was called outside OnGUI; it draws nothing there (logged once)");
  }
  return nullptr;
}

}  // namespace engine
