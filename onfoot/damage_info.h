#pragma once
// One shot's hit as its receiver sees it. The shooter makes one for every
// hit and sends it by name ("HitCallback") upwards from the collider hit, so
// whatever can take damage on that object or its parents hears of it.
#include "platform/core/math.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace game {

struct DamageInfo {
  engine::Vector3 location;                // world point hit
  engine::Vector3 direction;               // unit direction of the shot
  float damage = 0;                        // the weapon's bullet damage
  engine::Ref<engine::Collider> bodyPart;  // the collider hit
  engine::Ref<engine::GameObject> origin;  // who fired; the shooter leaves it empty
};

}  // namespace game
