#pragma once
// On the object tagged "GameController": the hint text at the top of the
// screen, faded in and out over about two seconds (hint zones set it), and
// the help panels, the keyboard's while F2 is held and the gamepad's while
// F3 or its start button is.
#include <string>
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/gui.h"

namespace game {
using namespace engine;

class ControlsTutorial : public Component {
 public:
  static void Describe(TypeBuilder<ControlsTutorial>& t) {
    t.Field("message", &ControlsTutorial::message);
    t.Field("showMsg", &ControlsTutorial::showMsg);
    t.Field("w", &ControlsTutorial::w);
    t.Field("h", &ControlsTutorial::h);
    t.Method("SetShowMsg", &ControlsTutorial::SetShowMsg);
    t.Method("SetMessage", &ControlsTutorial::SetMessage);
  }

  static constexpr int kDefaultWidth = 550, kDefaultHeight = 100;
  static constexpr float kFadePerSecond = 0.5f;
  static constexpr const char* kKeyboardKey = "F2";
  static constexpr const char* kGamepadKey = "F3";
  static constexpr const char* kGamepadButton = "joystick 1 button 7";

  std::string message;
  bool showMsg = false;  // fade the hint in, or out
  int w = kDefaultWidth, h = kDefaultHeight;  // the hint box, in pixels
  Rect textArea;  // centred across the top of the screen as wide as it was at wake
  GUIStyle style;
  Color textColor{1, 1, 1, 0};  // its alpha fades
  Ref<GameObject> KeyboardCommands;  // "ScreenHUD/Keyboard"
  Ref<GameObject> gamepadCommands;   // "ScreenHUD/Gamepad"

  void SetShowMsg(bool show) { showMsg = show; }
  void SetMessage(std::string text) { message = std::move(text); }

  void Awake() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace game
