#pragma once
// Base of everything drawn in the world (meshes, skinned meshes, lines,
// particles' look). Headless runs draw nothing: a renderer is its enabled
// flag (the component's), its materials and the box it would cover.
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/type_registry.h"
#include "platform/render/material.h"

namespace engine {

class Transform;

class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& t) { t.Field("materials", &Renderer::materials_); }
  ~Renderer() override = 0;

  // The materials as shared with every other renderer that uses them.
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // The first material, or null.
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  // Replaces the first material (a renderer without any gets one).
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own copy of its first material, made on first use, so
  // that a change to it shows on no other renderer. Null without a material.
  Material* material();

  // Drawn: enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }
  // The world box around what it draws.
  virtual Bounds bounds() const = 0;

 protected:
  // `local` carried into the world by this object's transform, as an axis-aligned box.
  Bounds WorldBox(const Bounds& local) const;

 private:
  std::vector<MaterialPtr> materials_;
  bool ownsFirst_ = false;  // materials_[0] is this renderer's own copy
};

}  // namespace engine
