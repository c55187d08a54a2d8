#pragma once
// Scene data for the navigation mesh: the area that the static colliders of
// this object and of its children belong to (the nearest enabled marker up
// the hierarchy counts). Colliders without a marker are area 0, the default
// walkable area. `walkable` false keeps a collider an obstacle whose top is
// never walked on (roofs, for example).
#include "platform/engine/type_registry.h"

namespace engine {

class NavMeshArea : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshArea>& t) {
    t.Field("area", &NavMeshArea::area);
    t.Field("walkable", &NavMeshArea::walkable);
  }
  int area = 0;  // 0 to NavMesh::kAreaCount - 1
  bool walkable = true;
};

}  // namespace engine
