#pragma once
// Base of everything a shot can damage. It hears the "HitCallback" message
// the shooter sends upwards from the collider hit and hands the hit to
// TakeDamage, which does nothing here: a receiver gives it a body.
#include "onfoot/damage_info.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class HealthManager : public Component {
 public:
  using DamageInfo = game::DamageInfo;

  static void Describe(TypeBuilder<HealthManager>& t) {
    t.Field("dead", &HealthManager::dead);
    t.Method("HitCallback", &HealthManager::HitCallback);
  }

  bool dead = false;  // the receiver is down

  // A hit whose numbers are not finite, or whose damage is negative, is
  // refused with a warning: no receiver can make sense of it.
  void HitCallback(DamageInfo damageInfo);

  virtual void TakeDamage(Vector3 location, Vector3 direction, float damage, Collider* bodyPart,
                          GameObject* origin);
};

}  // namespace game
