/*
 * Polls the keys set up in Awake and raises the held ones as one event per physics step.
 */
#include "vehicles/helicopter/control_panel.h"

#include "platform/input/touch_input.h"

namespace game {

void ControlPanel::Awake() {
  keyCodes.assign({std::string(SpeedUp), std::string(SpeedDown), std::string(Forward), std::string(Back),
                   std::string(Left), std::string(Right), std::string(TurnLeft), std::string(TurnRight)});
}

void ControlPanel::FixedUpdate() {
  std::vector<PressedKeyCode> held;
  for (size_t i = 0; i < keyCodes.size(); ++i) {
    // The index becomes the enum value, so the order set in Awake must match PressedKeyCode: index
    // 2 is "W", ForwardPressed.
    if (TouchInput::GetButton(keyCodes[i])) held.push_back(static_cast<PressedKeyCode>(i));
  }
  // An empty list is raised too: HelicopterController needs it to let the move input drift back to
  // rest.
  if (KeyPressed.HasHandlers()) KeyPressed.Raise(held);
  // The key only ever turns the music on.
  AudioSource* music = MusicSound.get();
  // Volume 1 counts as already on; without this test a held key would call Play again in each
  // step.
  if (music && TouchInput::GetButton(MusicOffOn) && music->volume != 1) {
    music->volume = 1;
    music->Play();
  }
}

}  // namespace game
