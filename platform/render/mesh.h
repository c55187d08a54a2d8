#pragma once
// Meshes are known by name only. The built-in ones (the primitives: "Cube",
// "Sphere", "Capsule", "Cylinder", "Plane", "Quad") have their true extent;
// any other mesh is taken as a unit cube around its origin.
#include "platform/core/math.h"
#include "platform/engine/asset.h"

namespace engine {

// The mesh's box in its own space.
Bounds MeshBounds(const Mesh& mesh);

}  // namespace engine
