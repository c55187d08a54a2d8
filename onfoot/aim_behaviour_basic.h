#pragma once
// Aiming for a player without cover (see aim_behaviour_base.h): the right
// shoulder on every entry, no corner peeking, and a switch for code.
#include "onfoot/aim_behaviour_base.h"

namespace game {

class AimBehaviourBasic : public AimBehaviourBase {
 public:
  static void Describe(TypeBuilder<AimBehaviourBasic>& t) {
    t.Inherit<AimBehaviourBase>();
    t.Method("SetAim", &AimBehaviourBasic::SetAim);
  }

  // Starts aiming, or stops it, as the aim input would; nothing when already so.
  void SetAim(bool enable) {
    if (enable && !aim) {
      StartAim();
    } else if (!enable && aim) {
      StopAim();
    }
  }
};

}  // namespace game
