#pragma once
// A helicopter's key panel: every physics step it reports which of its
// eight flight keys are held, through the touch-input package (the keys are
// on-screen buttons, never the keyboard), and its music key starts the
// music. The keys are fixed, not scene settings.
#include <string>
#include <string_view>
#include <vector>
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

// Each value is its key's index in ControlPanel::keyCodes.
enum class PressedKeyCode {
  SpeedUpPressed = 0,
  SpeedDownPressed = 1,
  ForwardPressed = 2,
  BackPressed = 3,
  LeftPressed = 4,
  RightPressed = 5,
  TurnLeftPressed = 6,
  TurnRightPressed = 7,
};

class ControlPanel : public Component {
 public:
  static void Describe(TypeBuilder<ControlPanel>& t) { t.Field("MusicSound", &ControlPanel::MusicSound); }

  static constexpr std::string_view SpeedUp = "Space";
  static constexpr std::string_view SpeedDown = "C";
  static constexpr std::string_view Forward = "W";
  static constexpr std::string_view Back = "S";
  static constexpr std::string_view Left = "A";
  static constexpr std::string_view Right = "D";
  static constexpr std::string_view TurnLeft = "Q";
  static constexpr std::string_view TurnRight = "E";
  static constexpr std::string_view MusicOffOn = "M";

  Ref<AudioSource> MusicSound;
  std::vector<std::string> keyCodes;  // the eight flight keys, in PressedKeyCode order
  // The keys held in this physics step, in keyCodes order (also none).
  Event<const std::vector<PressedKeyCode>&> KeyPressed;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
