#pragma once
// The interval interstitial timer: requests an interstitial each time the
// remote interval "ADTimer" of game time has passed without one. Every
// interstitial request that passes the remote switch, whoever makes it, sets
// the timer back to the full interval, so it only fills the gaps. It stands
// still while game time does (pause, time scale 0).
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class AdTimer : public Component {
 public:
  static void Describe(TypeBuilder<AdTimer>& t);

  // The timer that woke last.
  static inline Ref<AdTimer> instance;
  // The interval used when the remote one cannot be read or is not positive.
  static constexpr float kFallbackInterval = 10;

  float adInterval = 50;  // seconds; replaced on the first frame by the remote value
  float timer = 0;        // game seconds left until it fires

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Fire();
};

}  // namespace game
