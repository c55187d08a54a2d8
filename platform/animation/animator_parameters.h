#pragma once
// The values of a controller's parameters on one Animator, by index into
// the controller's list (the Animator turns names and hashes into indices).
#include <vector>
#include "platform/animation/animator_controller.h"

namespace engine {

class AnimatorParameters {
 public:
  // Every parameter back to its default; none without a controller.
  void Reset(const AnimatorControllerDef* def);

  float Float(int i) const { return values_[i].f; }
  int Int(int i) const { return values_[i].i; }
  bool Bool(int i) const { return values_[i].b; }  // bool and trigger
  // A float or an int parameter as a number (root motion reads either).
  float Number(int i) const;

  void SetFloat(int i, float v);
  // Eases toward `target` with a critically damped spring of `dampTime`
  // seconds over `deltaTime`; a damp time of 0 sets it at once.
  void SetFloatDamped(int i, float target, float dampTime, float deltaTime);
  void SetInt(int i, int v) { values_[i].i = v; }
  void SetBool(int i, bool v) { values_[i].b = v; }

  bool Holds(const ConditionDef& c) const;
  // Clears the triggers that a transition's conditions test.
  void ConsumeTriggers(const TransitionDef& t);

 private:
  struct Slot {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
    float velocity = 0;  // of the damped float
  };
  std::vector<Slot> values_;
};

}  // namespace engine
