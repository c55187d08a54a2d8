#pragma once
// A sphere collider. Its radius scales with the largest axis of the object's scale.
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& t) {
    t.Inherit<Collider>();
    t.Field("radius", &SphereCollider::radius);
    t.Field("center", &SphereCollider::center);
  }
  ShapeField<float> radius = 0.5f;
  ShapeField<Vector3> center;

  ColliderShape LocalShape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
  }
};

}  // namespace engine
