/*
 * Plays one layer of states: Advance moves the current state, and during a blend the next one too,
 * and appends the events they pass to the caller's list. A blend that has run its time makes the
 * next state current, and only then are new transitions tried, so conditions don't cut a running
 * blend short. Enter and BlendTo replace the playback directly. The collected events point into
 * the layer's definition, which must outlive them.
 */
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
// `t` of the state (a looping state passes it once per loop), and where it
// first does.
bool Passes(const StatePlayback& p, bool loop, double t, double* at = nullptr) {
  const double a = p.previous, b = p.time;
  double first = t;
  bool passes = false;
  if (!loop) {
    // The start is left out unless fresh, because the advance before already counted it; an event
    // at 0 thus fires on entry, and not again on the next advance.
    passes = (p.fresh ? a <= t : a < t) && t <= b;
  } else if (p.fresh && a - std::floor(a) == t) {
    passes = true;
    first = a;
  } else {
    // Compares whole loops counted from t: for t 0.5, going from 1.4 to 1.6 takes the floor from 0
    // to 1, and the first pass is at 1.5.
    passes = std::floor(b - t) > std::floor(a - t);
    first = std::floor(a - t) + 1 + t;
  }
  if (at) *at = first;
  return passes;
}

void Collect(const StatePlayback& p, const AnimatorStateDef& s, std::vector<DueEvent>& due) {
  const size_t begin = due.size();
  for (const AnimationEventDef& e : s.events) {
    double at = 0;
    if (Passes(p, s.loop, e.time, &at)) due.push_back({&e, at});
  }
  // Sorts just the part added here, so events already in the list keep their place; ties stay in
  // content order.
  std::stable_sort(due.begin() + static_cast<std::ptrdiff_t>(begin), due.end(),
                   [](const DueEvent& x, const DueEvent& y) { return x.at < y.at; });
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
  // During a blend this swaps the target and restarts the clock, while the current state plays on.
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
  // An empty list holds, so a transition with just an exit time fires on time alone.
  auto conditionsHold = [&](const TransitionDef& t) {
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const ConditionDef& c) { return params.Holds(c); });
  };
  for (const TransitionDef& t : layer.anyState) {
    if (t.destination == current_.state && !t.canTransitionToSelf) continue;
    if (!conditionsHold(t)) continue;
    // Consumed only once all conditions hold, so a trigger survives a transition that another
    // condition holds back.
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
