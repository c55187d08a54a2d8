/*
 * Builds a ready-made shape by creating an object and adding a mesh filter, a mesh renderer and a
 * collider chosen by type. One name serves both the object and its mesh, and MeshBounds picks the
 * mesh's extent by that same name.
 */
#include "platform/render/primitive.h"

#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_assets.h"

namespace engine {

namespace {
// These spellings must match the names MeshBounds compares, or the shape falls back to a unit
// cube's bounds.
const char* NameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Cube";
}

void AddBox(GameObject* go, Vector3 size) { go->AddComponent<BoxCollider>()->size = size; }
}  // namespace

GameObject* CreatePrimitive(PrimitiveType type) {
  const char* name = NameOf(type);
  GameObject* go = GameObject::Create(name);
  go->AddComponent<MeshFilter>()->mesh = Mesh(name);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(World::Get().System<RenderAssets>().DefaultMaterial());
  switch (type) {
    case PrimitiveType::Sphere: go->AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: go->AddComponent<CapsuleCollider>(); break;
    // The box sizes here repeat those in MeshBounds, so the two need to change together.
    case PrimitiveType::Plane: AddBox(go, {10, 0, 10}); break;
    case PrimitiveType::Quad: AddBox(go, {1, 1, 0}); break;
    case PrimitiveType::Cube: AddBox(go, Vector3::one()); break;
  }
  return go;
}

}  // namespace engine
