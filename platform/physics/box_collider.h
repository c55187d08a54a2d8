#pragma once
// A box collider: `size` edge lengths around `center`, in the object's frame.
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& t) {
    t.Inherit<Collider>();
    t.Field("size", &BoxCollider::size);
    t.Field("center", &BoxCollider::center);
  }
  ShapeField<Vector3> size = Vector3::one();
  ShapeField<Vector3> center;

  ColliderShape LocalShape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Box;
    s.center = center;
    s.size = size;
    return s;
  }
};

}  // namespace engine
