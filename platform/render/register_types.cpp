/*
 * Registers the render component types under fixed names. Renderer comes first because other types
 * name it as their base in Describe, so a new renderer type belongs after it.
 */
#include "platform/render/register_types.h"

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine {

void RegisterRenderTypes() {
  TypeRegistry::Register<Renderer>("Renderer");  // abstract; before the types that inherit it
  TypeRegistry::Register<MeshFilter>("MeshFilter");
  TypeRegistry::Register<MeshRenderer>("MeshRenderer");
  TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  TypeRegistry::Register<LineRenderer>("LineRenderer");
  TypeRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
