/*
 * Holds a renderer's materials, copying the first one only when a caller asks for its own, and
 * turns local boxes into world boxes for derived renderers.
 */
#include "platform/render/renderer.h"

#include "platform/engine/transform.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  ownsFirst_ = false;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty()) materials_.push_back(std::move(material));
  else materials_.front() = std::move(material);
  ownsFirst_ = false;
}

Material* Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  // Both setters clear the flag, so a newly set shared material is copied again before it is
  // handed out here.
  if (!ownsFirst_) {
    materials_.front() = Material::CopyOf(*materials_.front());
    ownsFirst_ = true;
  }
  return materials_.front().get();
}

Bounds Renderer::WorldBox(const Bounds& local) const {
  const Transform* t = transform();
  const Vector3 lo = local.Min(), hi = local.Max();
  Bounds box(t->TransformPoint(lo), Vector3::zero());
  // Bits 0, 1 and 2 of corner pick hi or lo for x, y and z: corner 5 (binary 101) is hi.x, lo.y,
  // hi.z. Corner 0 already seeded the box; all eight count, as a rotation can make any of them
  // outermost.
  for (int corner = 1; corner < 8; ++corner) {
    box.Encapsulate(t->TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
  }
  return box;
}

}  // namespace engine
