#include "platform/render/mesh.h"

#include <string_view>

namespace engine {

Bounds MeshBounds(const Mesh& mesh) {
  const std::string_view name = mesh.name();
  if (name == "Capsule" || name == "Cylinder") return Bounds(Vector3::zero(), {1, 2, 1});
  if (name == "Plane") return Bounds(Vector3::zero(), {10, 0, 10});
  if (name == "Quad") return Bounds(Vector3::zero(), {1, 1, 0});
  return Bounds(Vector3::zero(), Vector3::one());  // "Cube", "Sphere" and meshes known only by name
}

}  // namespace engine
