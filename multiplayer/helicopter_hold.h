#pragma once
// How a bot holds a helicopter in the air: its body steadied (no gravity,
// drag 2, angular drag 5), its engine on (off the ground, force 50), and
// placements that stop it where it is put.
#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/helicopter/helicopter_controller.h"

namespace game::HelicopterHold {

void Steady(engine::Rigidbody& model);
void Hover(HelicopterController& heli);
// The body and its transform at `at`, standing still.
void PlaceAtRest(engine::Rigidbody& model, engine::Vector3 at);
// Up to `height` at once: it keeps a climb but loses a fall, and stops turning.
void LiftTo(engine::Rigidbody& model, float height);

}  // namespace game::HelicopterHold
