#pragma once
// The state behind Input, TouchInput and InputFeed: one channel per name,
// fed at any time and latched at the start of each frame, so a press is
// "down" for exactly one frame (its Update and all its FixedUpdates).
// Kept per world: a fresh world starts with no input. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "platform/engine/world.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::BeginFrame}; }
  static int Order() { return 0; }

  // One way of holding a channel: the player's feed, or an on-screen control.
  struct Source {
    bool held = false;
    bool pressedSinceLatch = false;  // a press and release between two latches still counts
    float value = 0;
  };
  struct Channel {
    Source feed, touch;
    int taps = 0;          // presses waiting for their frame
    bool tapHeld = false;  // a press is down in this frame
    float touchAxis = 0;   // set by on-screen controls; read at once
    // Latched at the start of the frame.
    bool held = false, down = false, up = false;
    float feedAxis = 0;
  };

  void Run(FrameSlot slot) override;

  Channel& Key(const std::string& canonical) { return keys_[canonical]; }
  Channel& Named(std::string_view name);
  const Channel* FindKey(std::string_view canonical) const;
  const Channel* FindNamed(std::string_view name) const;
  // Forgets what was fed and latched; the axes that controls provide stay.
  void Clear();

  // Touch axes provided by on-screen controls, counted per provider.
  void AddTouchAxis(std::string_view name);
  void RemoveTouchAxis(std::string_view name);
  bool HasTouchAxis(std::string_view name) const { return touchAxes_.find(name) != touchAxes_.end(); }

  // Ways of feeding a channel.
  static void Hold(Source& s, float value);
  static void Release(Source& s, Channel& c);

 private:
  static void Latch(Channel& c);
  std::map<std::string, Channel, std::less<>> keys_;   // by canonical key name
  std::map<std::string, Channel, std::less<>> named_;  // buttons and axes, by exact name
  std::map<std::string, int, std::less<>> touchAxes_;   // name -> number of controls providing it
};

namespace detail {
// The input state of the current world, made on first use (writers).
InputSystem& InputState();
// The same, or null when nothing was ever fed (readers).
const InputSystem* InputIfAny();
}  // namespace detail

}  // namespace engine
