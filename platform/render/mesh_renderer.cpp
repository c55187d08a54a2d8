/*
 * Takes the box of the mesh in the object's MeshFilter and passes it through WorldBox.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/engine/game_object.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return WorldBox(filter ? MeshBounds(filter->mesh) : Bounds());
}

}  // namespace engine
