#pragma once
// Simple shapes made in code: an object with the shape's mesh, a mesh
// renderer with the default material and a collider of the same shape.
#include "platform/engine/game_object.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A new active object named for the shape ("Quad") at the root of the active
// scene. Colliders: a box for the cube; flat boxes for the plane (10 x 10,
// facing up) and the quad (1 x 1, facing back along -z); a sphere of radius
// 0.5; a capsule 2 high and 0.5 round for the capsule and the cylinder.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
