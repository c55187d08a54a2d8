#pragma once
// A mesh drawn in the world: the mesh (MeshFilter) and how it is drawn
// (MeshRenderer), two components as scene data gives them.
#include "platform/engine/type_registry.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& t) {
    t.SinglePerObject();
    t.Field("mesh", &MeshFilter::mesh);
  }
  Mesh mesh;
};

class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& t) { t.Inherit<Renderer>(); }
  // Around the mesh of the object's MeshFilter; a point at the object without one.
  Bounds bounds() const override;
};

}  // namespace engine
