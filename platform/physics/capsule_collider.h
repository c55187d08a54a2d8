#pragma once
// A capsule collider: `height` end to end (caps included) along `direction`
// (0 x, 1 y, 2 z of the object), with hemispherical ends of `radius`. A
// height below twice the radius gives a sphere.
#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Inherit<Collider>();
    t.Field("height", &CapsuleCollider::height);
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("center", &CapsuleCollider::center);
    t.Field("direction", &CapsuleCollider::direction);
  }
  ShapeField<float> height = 2.0f;
  ShapeField<float> radius = 0.5f;
  ShapeField<Vector3> center;
  ShapeField<int> direction = 1;

  ColliderShape LocalShape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
};

}  // namespace engine
