/*
 * Shows a hint text that fades in and out, and two help panels that are visible while their keys
 * are held. Awake settles the box, the style and the panel references once; Update switches the
 * panels, and OnGUI moves the text's alpha and draws it.
 */
#include "onfoot/controls_tutorial.h"

#include "platform/device/screen.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/input/touch_input.h"

namespace game {

namespace {
// Found hidden too: a help panel is off until its key is held.
GameObject* Panel(const char* path, const Object* context) {
  GameObject* panel = World::Get().FindByPath(path);
  if (!panel) Debug::LogWarning(std::string("ControlsTutorial: no help panel at ") + path, context);
  return panel;
}
}  // namespace

void ControlsTutorial::Awake() {
  // One bad side replaces both: 300 x 0 becomes 550 x 100.
  if (w <= 0 || h <= 0) {
    Debug::LogWarning("ControlsTutorial: a hint box of " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels; the default size is used",
                      this);
    w = kDefaultWidth;
    h = kDefaultHeight;
  }
  style.alignment = TextAnchor::MiddleCenter;
  style.fontSize = 36;
  style.wordWrap = true;
  textArea = Rect(static_cast<float>((Screen::width() - w) / 2), 0, static_cast<float>(w), static_cast<float>(h));
  KeyboardCommands = Panel("ScreenHUD/Keyboard", this);
  gamepadCommands = Panel("ScreenHUD/Gamepad", this);
}

void ControlsTutorial::Update() {
  if (GameObject* k = KeyboardCommands.get()) k->SetActive(TouchInput::GetButton(kKeyboardKey));
  if (GameObject* g = gamepadCommands.get()) {
    g->SetActive(TouchInput::GetButton(kGamepadKey) || TouchInput::GetButton(kGamepadButton));
  }
}

void ControlsTutorial::OnGUI() {
  // At 0.5 per second, a 0.02 s frame moves the alpha by 0.01. The limits are tested before the
  // step, so the alpha can pass 0 or 1 by up to one step.
  const float step = kFadePerSecond * Time::deltaTime();
  if (showMsg) {
    if (textColor.a <= 1) textColor.a += step;
  } else if (textColor.a > 0) {
    textColor.a -= step;
  }
  style.normal.textColor = textColor;
  GUI::Label(textArea, message, style);
}

}  // namespace game
