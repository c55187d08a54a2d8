#pragma once
// A character's skinned mesh. Its box is set in scene data (the pose moves
// the mesh, so the mesh alone does not give it), in the object's own space.
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Inherit<Renderer>();
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.Field("localBounds", &SkinnedMeshRenderer::localBounds);
  }
  Mesh sharedMesh;
  Bounds localBounds;

  Bounds bounds() const override { return WorldBox(localBounds); }
};

}  // namespace engine
