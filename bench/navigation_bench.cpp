// Navigation in the gameplay scene (a 300 x 300 city of box colliders):
// building its mesh, and a path between two street points against the bare
// baseline of one ray cast between the same points.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <vector>
#include "app/game_types.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine/world.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/physics.h"

namespace {

using engine::Vector3;

void LoadGamePlay() {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World::Reset();
  game::RegisterGameTypes();
  engine::ContentFolder::SetPath({});
  engine::World::Get().LoadBuildList(engine::ContentFolder::File("build.json"));
  engine::World::Get().LoadSceneNow("GamePlay");
}

// Street points of the city's grid (streets every 70 units, 10 wide), the same on every run.
std::vector<Vector3> StreetPoints(int count) {
  std::vector<Vector3> out;
  uint64_t state = 12345;
  const auto next = [&state](float lo, float hi) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state >> 40) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    const float street = 70.0f * static_cast<float>(static_cast<int>(next(-2, 2.999f)));
    const float along = next(-140, 140), across = street + next(-3, 3);
    out.push_back(i % 2 ? Vector3(across, 0, along) : Vector3(along, 0, across));
  }
  return out;
}

void BM_NavMeshBuildGamePlay(benchmark::State& state) {
  LoadGamePlay();
  for (auto _ : state) engine::NavMesh::Rebuild();
  state.counters["polygons"] = engine::NavMesh::PolygonCount();
  engine::World::Reset();
}
BENCHMARK(BM_NavMeshBuildGamePlay)->Unit(benchmark::kMillisecond);

void BM_NavMeshPathAcrossCity(benchmark::State& state) {
  LoadGamePlay();
  const std::vector<Vector3> points = StreetPoints(1024);
  engine::NavMesh::PolygonCount();  // built before the timing
  engine::Physics::SyncTransforms();
  size_t i = 0, complete = 0;
  engine::NavMeshPath path;
  const auto pathStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    complete += engine::NavMesh::CalculatePath(points[i & 1023], points[(i + 1) & 1023], engine::NavMesh::kAllAreas,
                                               path);
    ++i;
  }
  const double pathSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pathStart).count();
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(state.iterations());

  // The baseline: a ray between the same points, timed over as many pairs.
  const auto start = std::chrono::steady_clock::now();
  for (size_t k = 0; k < i; ++k) {
    const Vector3 a = points[k & 1023] + Vector3(0, 1, 0), b = points[(k + 1) & 1023] + Vector3(0, 1, 0);
    benchmark::DoNotOptimize(engine::Physics::Raycast(a, b - a, Vector3::Distance(a, b)));
  }
  const double baseline = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (baseline > 0 && i > 0) {
    state.counters["ray_ns"] = baseline / static_cast<double>(i) * 1e9;
    state.counters["x_ray"] = pathSeconds / baseline;  // a path costs this many rays
  }
  engine::World::Reset();
}
BENCHMARK(BM_NavMeshPathAcrossCity)->Unit(benchmark::kMicrosecond);

// The agents' step alone, for 100 walkers on the streets, each sent on to a
// new street point when it arrives.
void BM_NavMeshAgentsStep(benchmark::State& state) {
  LoadGamePlay();
  const std::vector<Vector3> points = StreetPoints(1024);
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition(points[static_cast<size_t>(i)]);
    agents.push_back(go->AddComponent<engine::NavMeshAgent>());
  }
  auto& navigation = engine::World::Get().System<engine::NavigationSystem>();
  size_t next = 100;
  engine::World::Get().Step(1.0 / 60);
  for (auto _ : state) {
    for (engine::NavMeshAgent* a : agents) {
      if (!a->pathPending() && a->remainingDistance() < 0.5f) a->SetDestination(points[next++ & 1023]);
    }
    navigation.Run(engine::FrameSlot::AfterRoutines);
  }
  state.counters["per_agent"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_NavMeshAgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
