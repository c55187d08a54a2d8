#pragma once
// The record of the immediate-mode interface pass (frame_order.h, step 9):
// what the last frame's OnGUI calls drew, in order. Dropped at the start of
// each pass, so between frames it holds the last frame's drawing.
#include <string>
#include <string_view>
#include <vector>
#include "platform/engine/world.h"
#include "platform/ui/gui.h"

namespace engine {

struct GuiDraw {
  enum class Kind { Texture, Label };
  Kind kind = Kind::Texture;
  Rect rect;
  Texture2D texture;   // Texture
  std::string text;    // Label
  GUIStyle style;      // Label
  Color color = Color::white();  // the GUI tint at the time
};

class GuiPass final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::Gui}; }
  static int Order() { return 0; }
  void Run(FrameSlot slot) override;

  // What the last pass drew; empty when nothing has drawn in this world.
  static const std::vector<GuiDraw>& LastFrame();
  // One line for scripts: `texture crosshair (928, 508, 64, 64); label "Hi" (0, 0, 100, 20)`,
  // or "(none)".
  static std::string Describe();

  // Used by the GUI calls: the pass to draw into, or null outside OnGUI
  // (the first such call in a world is logged).
  static GuiPass* ForDrawing(std::string_view call);
  void Record(GuiDraw draw) { drawn_.push_back(std::move(draw)); }
  Color tint = Color::white();

 private:
  std::vector<GuiDraw> drawn_;
  bool warnedOutside_ = false;
};

}  // namespace engine
