#include "platform/animation/layer_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void Step(StatePlayback& p, const AnimatorStateDef& s, double seconds) {
  p.previous = p.time;
  p.time += seconds * s.speed / s.length;
}

// Whether the advance from `p.previous` to `p.time` passes normalised time
// `t` of the state (a looping state passes it once per loop).
bool Passes(const StatePlayback& p, bool loop, double t) {
  const double a = p.previous, b = p.time;
  if (!loop) return (p.fresh ? a <= t : a < t) && t <= b;
  if (p.fresh && a - std::floor(a) == t) return true;
  return std::floor(b - t) > std::floor(a - t);
}

void Collect(const StatePlayback& p, const AnimatorStateDef& s, std::vector<DueEvent>& due) {
  for (const AnimationEventDef& e : s.events) {
    if (Passes(p, s.loop, e.time)) due.push_back({&e});
  }
}

bool ExitTimeReached(const StatePlayback& p, const AnimatorStateDef& s, double exitTime) {
  if (s.loop && exitTime < 1) {
    // Within each loop, from its exit point to the loop's end; a frame that
    // jumps over the point still counts.
    return p.time - std::floor(p.time) >= exitTime || Passes(p, true, exitTime);
  }
  return p.time >= exitTime;
}

}  // namespace

void LayerPlayback::Enter(int state, double normalizedTime) {
  current_ = {state, normalizedTime, normalizedTime, true};
  inTransition_ = false;
}

void LayerPlayback::BlendTo(int state, double seconds, double normalizedOffset) {
  if (!(seconds > 0)) {
    Enter(state, normalizedOffset);
    return;
  }
  next_ = {state, normalizedOffset, normalizedOffset, true};
  inTransition_ = true;
  elapsed_ = 0;
  duration_ = seconds;
}

float LayerPlayback::blend() const {
  if (!inTransition_) return 0;
  return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void LayerPlayback::Advance(const AnimatorLayerDef& layer, AnimatorParameters& params, double seconds,
                            std::vector<DueEvent>& due) {
  if (current_.state < 0) Enter(layer.defaultState, 0);
  const AnimatorStateDef& cur = layer.states[current_.state];
  Step(current_, cur, seconds);
  Collect(current_, cur, due);
  current_.fresh = false;
  if (inTransition_) {
    const AnimatorStateDef& nxt = layer.states[next_.state];
    Step(next_, nxt, seconds);
    Collect(next_, nxt, due);
    next_.fresh = false;
    elapsed_ += seconds;
    if (elapsed_ >= duration_) {
      current_ = next_;
      inTransition_ = false;
    }
  }
  if (!inTransition_) TryTransition(layer, params);
}

bool LayerPlayback::TryTransition(const AnimatorLayerDef& layer, AnimatorParameters& params) {
  auto conditionsHold = [&](const TransitionDef& t) {
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const ConditionDef& c) { return params.Holds(c); });
  };
  for (const TransitionDef& t : layer.anyState) {
    if (t.destination == current_.state && !t.canTransitionToSelf) continue;
    if (!conditionsHold(t)) continue;
    params.ConsumeTriggers(t);
    Begin(t);
    return true;
  }
  const AnimatorStateDef& cur = layer.states[current_.state];
  for (const TransitionDef& t : cur.transitions) {
    if (t.hasExitTime && !ExitTimeReached(current_, cur, t.exitTime)) continue;
    if (!conditionsHold(t)) continue;
    params.ConsumeTriggers(t);
    Begin(t);
    return true;
  }
  return false;
}

void LayerPlayback::Begin(const TransitionDef& t) { BlendTo(t.destination, t.duration, t.offset); }

}  // namespace engine
