/*
 * Screens each incoming hit message for unusable numbers, then unpacks it into the arguments of
 * the virtual TakeDamage.
 */
#include "onfoot/health_manager.h"

#include <cmath>
#include "platform/engine/debug.h"

namespace game {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Zero damage passes. The finite test on damage is needed beside the sign test, because NaN < 0 is
// false. The references are unwrapped to plain pointers, so an override should be ready for a null
// body part or origin.
void HealthManager::HitCallback(DamageInfo damageInfo) {
  if (!Finite(damageInfo.location) || !Finite(damageInfo.direction) || !std::isfinite(damageInfo.damage) ||
      damageInfo.damage < 0) {
    Debug::LogWarning("HealthManager: a hit with damage " + ToString(damageInfo.damage) + " at " +
                          ToString(damageInfo.location) + " is ignored",
                      this);
    return;
  }
  TakeDamage(damageInfo.location, damageInfo.direction, damageInfo.damage, damageInfo.bodyPart.get(),
             damageInfo.origin.get());
}

void HealthManager::TakeDamage(Vector3, Vector3, float, Collider*, GameObject*) {}

}  // namespace game
