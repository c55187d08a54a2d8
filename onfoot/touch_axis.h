#pragma once
// Reading the touch package's axes by name. The package reports a name that
// no on-screen control provides as an error; the player's code reads such an
// axis as 0 instead, and a value that is not a finite number as 0 too.
#include <set>
#include <string>
#include <string_view>
#include "platform/engine/object.h"

namespace game {

// The axis, or 0 without a word when no control provides it (the cameras'
// look input, where a missing analog stick is a normal set-up).
float SafeGetAxis(std::string_view axis);

// The axis, or 0 when no control provides it, with one error line per axis
// name: a scene without the control it needs says so once, not every frame.
class ReportedAxes {
 public:
  float Read(std::string_view axis, const engine::Object* context);

 private:
  std::set<std::string, std::less<>> reported_;
};

}  // namespace game
