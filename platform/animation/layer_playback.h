#pragma once
// One layer of a running state machine: the current state, the state it is
// blending into, and how the two move on in a frame.
#include <vector>
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_parameters.h"

namespace engine {

struct StatePlayback {
  int state = -1;
  double time = 0;      // normalised: 1 is one length of the state; loops keep counting
  double previous = 0;  // at the start of the last advance
  bool fresh = true;    // entered since the last advance: its start time counts for events
};

// An event whose time the state passed, waiting to be raised.
struct DueEvent {
  const AnimationEventDef* event;
  double at;  // the state's normalised time it was passed at
};

class LayerPlayback {
 public:
  void Enter(int state, double normalizedTime);  // at once, ending any transition
  void BlendTo(int state, double seconds, double normalizedOffset);

  // Moves both states on by `seconds` of playback and collects the events
  // they pass, in the order they are passed (each at most once per frame); finishes a transition whose
  // time is up; then takes the first transition whose conditions hold
  // (any-state transitions first), consuming its triggers.
  void Advance(const AnimatorLayerDef& layer, AnimatorParameters& params, double seconds,
               std::vector<DueEvent>& due);

  const StatePlayback& current() const { return current_; }
  const StatePlayback& next() const { return next_; }
  bool inTransition() const { return inTransition_; }
  // Share of the next state in the blend: 0 at the start of a transition, 1 at its end.
  float blend() const;

 private:
  bool TryTransition(const AnimatorLayerDef& layer, AnimatorParameters& params);
  void Begin(const TransitionDef& t);
  StatePlayback current_, next_;
  bool inTransition_ = false;
  double elapsed_ = 0, duration_ = 0;
};

}  // namespace engine
