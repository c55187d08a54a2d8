/*
 * Holds one Animator's parameter values in slots that keep the order of the controller's list, so
 * an index found there is valid here. Reset must fill the slots before values are read or set,
 * since no index is checked. A layer tests transition conditions with Holds, then clears the
 * triggers of the one it takes through ConsumeTriggers.
 */
#include "platform/animation/animator_parameters.h"

#include "platform/core/math.h"

namespace engine {

void AnimatorParameters::Reset(const AnimatorControllerDef* def) {
  values_.clear();
  if (!def) return;
  for (const AnimatorParameterDef& p : def->parameters) values_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool, 0});
}

float AnimatorParameters::Number(int i) const {
  const Slot& s = values_[i];
  return s.type == AnimatorControllerParameterType::Int ? static_cast<float>(s.i) : s.f;
}

void AnimatorParameters::SetFloat(int i, float v) {
  values_[i].f = v;
  // A direct set drops the spring's speed, so a later damped set starts from rest.
  values_[i].velocity = 0;
}

void AnimatorParameters::SetFloatDamped(int i, float target, float dampTime, float deltaTime) {
  Slot& s = values_[i];
  if (!(dampTime > 0)) {
    SetFloat(i, target);
    return;
  }
  // The spring's velocity stays in the slot between calls; without it each frame would ease from a
  // standstill.
  s.f = Mathf::SmoothDamp(s.f, target, s.velocity, dampTime, Mathf::Infinity, deltaTime);
}

bool AnimatorParameters::Holds(const ConditionDef& c) const {
  const Slot& s = values_[c.parameter];
  const double number = s.type == AnimatorControllerParameterType::Int ? static_cast<double>(s.i) : s.f;
  switch (c.mode) {
    case ConditionMode::Greater: return number > c.threshold;
    case ConditionMode::Less: return number < c.threshold;
    case ConditionMode::Equals: return s.i == c.threshold;  // a whole number in int range
    case ConditionMode::NotEquals: return s.i != c.threshold;
    case ConditionMode::True:
    case ConditionMode::Trigger: return s.b;
    case ConditionMode::False: return !s.b;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const TransitionDef& t) {
  for (const ConditionDef& c : t.conditions) {
    if (c.mode == ConditionMode::Trigger) values_[c.parameter].b = false;
  }
}

}  // namespace engine
