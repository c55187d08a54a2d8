#pragma once
// The small pieces of arithmetic that every bot's movement shares: targets,
// directions, turning, easing and the values the bots feed their vehicles.
#include "platform/core/math.h"
#include "platform/engine/transform.h"

namespace game::BotSteering {
using engine::Vector2;
using engine::Vector3;

// A target at (0, 0, 0) stands for none.
bool IsUnset(Vector3 p);
// The normalised vector from `from` to `to` with the height dropped; zero when they stand on one spot.
Vector3 FlatDirection(Vector3 from, Vector3 to);
// The rotation moves from where it is towards looking along `direction` (world up) by `t`, clamped to [0, 1].
void TurnTowards(engine::Transform& transform, Vector3 direction, float t);
// a + (b - a) t with t clamped to [0, 1].
float EaseTowards(float a, float b, float t);
// A horizontal offset within `radius`: a point drawn inside the unit sphere, its height dropped.
Vector2 RingOffset(float radius);
// Degrees from `from` to `to` about the world up: positive to the right seen
// from above (also when the cross product has no up component), negative to the left.
float SignedAngleAboutUp(Vector3 from, Vector3 to);
// A car bot's steering towards `direction`: full lock from 30 degrees off course.
float CarSteering(Vector3 forward, Vector3 direction);
// The engine force a helicopter bot asks for, `dy` units below (positive) or
// above (negative) its target: never under 48.
float WantedEngineForce(float dy);

}  // namespace game::BotSteering
