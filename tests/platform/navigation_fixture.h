#pragma once
// A small walkable world for the navigation tests, seen from above (x to
// the right, z up the page), every top at height 0:
//
//   z = 10 +---------------------------+       +---------+
//          |            |Wall|         |  gap  | Island  |
//          |            |    |         |       |         |
//   z = -4 |            +----+         |       |         |
//   z = -6 |- - - - - - - - - - - - - -|       |         |
//          |  Street (area 1)          |       |         |
//   z =-10 +---------------------------+       +---------+
//        x = -15     -0.5  0.5       15      20         30
//
// The wall is 2 high; the street is a thin slab flush with the ground.
#include <algorithm>
#include <cmath>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_area.h"
#include "platform/physics/box_collider.h"
#include "tests/support/engine_fixture.h"

namespace navigation_test {

inline constexpr int kGroundArea = 0, kStreetArea = 1;
inline constexpr int kGroundMask = 1 << kGroundArea, kStreetMask = 1 << kStreetArea;
// The mesh keeps the agent radius (0.5) from walls and edges; positions on
// it are as exact as its cells (0.5 across, 0.1 up).
inline constexpr float kCell = 0.55f;

class NavigationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Box("Ground", {0, -0.5f, 0}, {30, 1, 20});
    Box("Wall", {0, 1, 3}, {1, 2, 14});
    Box("Island", {25, -0.5f, 0}, {10, 1, 20});
    Box("Street", {0, -0.05f, -8}, {30, 0.1f, 4})->gameObject()->AddComponent<engine::NavMeshArea>()->area =
        kStreetArea;
  }

  static engine::BoxCollider* Box(const char* name, engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }

  static engine::NavMeshAgent* Agent(const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<engine::NavMeshAgent>();
  }

  // How far `p` is from the wall's footprint, on the ground plane (0 inside).
  static float WallDistance(engine::Vector3 p) {
    const float dx = std::max({-0.5f - p.x, 0.0f, p.x - 0.5f});
    const float dz = std::max({-4 - p.z, 0.0f, p.z - 10});
    return std::sqrt(dx * dx + dz * dz);
  }
};

}  // namespace navigation_test
