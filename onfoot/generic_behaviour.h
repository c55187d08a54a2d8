#pragma once
// The base of every on-foot behaviour of the player (locomotion, flying,
// aiming, ...). The behaviour manager on the same object decides which of
// them runs its physics-step and late-step logic (basic_behaviour.h).
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class BasicBehaviour;

class GenericBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<GenericBehaviour>&) {}

  // The behaviour's physics-step logic, run while it is current or overrides.
  virtual void LocalFixedUpdate() {}
  // Its late-step logic, by the same rule.
  virtual void LocalLateUpdate() {}
  // Called on the current behaviour when another starts to override it.
  virtual void OnOverride() {}

  int GetBehaviourCode() const { return behaviourCode; }
  bool AllowSprint() const { return canSprint; }

  // The code of a behaviour class: positive, the same for every instance of
  // the class and different for different classes (0 stands for none).
  static int CodeOf(const TypeInfo& type);
  template <class T>
  static int CodeOf() {
    return CodeOf(*TypeRegistry::Of<T>());
  }

  void Awake() override;

 protected:
  int speedFloat = 0;  // the animator's "Speed"
  Ref<BasicBehaviour> behaviourManager;
  int behaviourCode = 0;
  bool canSprint = true;  // cleared while this behaviour must not let the player sprint
};

}  // namespace game
