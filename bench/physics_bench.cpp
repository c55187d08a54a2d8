// Physics in a city: 2,000 static buildings on a ground plane and 100
// dynamic bodies among them. The cost of one fixed step (bodies in motion,
// and all at rest) and of one ray or sphere cast of the kinds the game makes.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>
#include "platform/core/log.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using engine::Vector3;

constexpr int kBlocksX = 50, kBlocksZ = 40;  // 2,000 buildings
constexpr float kBlock = 12;                 // a building of 8 x 8 and a street of 4
constexpr int kBodies = 100;

// Fixed pseudo-random numbers, the same on every run.
class Numbers {
 public:
  float Next(float lo, float hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
  }

 private:
  uint64_t state_ = 12345;
};

struct City {
  std::vector<engine::Rigidbody*> bodies;
  Numbers numbers;

  City() {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::World::Reset();
    Static("Ground", {kBlocksX * kBlock / 2, -0.5f, kBlocksZ * kBlock / 2}, {kBlocksX * kBlock, 1, kBlocksZ * kBlock});
    for (int x = 0; x < kBlocksX; ++x) {
      for (int z = 0; z < kBlocksZ; ++z) {
        const float height = numbers.Next(6, 40);
        Static("Building", {(x + 0.5f) * kBlock, height / 2, (z + 0.5f) * kBlock}, {8, height, 8});
      }
    }
    for (int i = 0; i < kBodies; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Body");
      if (i % 2) go->AddComponent<engine::SphereCollider>()->radius = 0.6f;
      else go->AddComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.2f};  // car-sized
      bodies.push_back(go->AddComponent<engine::Rigidbody>());
    }
    Drop();
    engine::Physics::SyncTransforms();
  }
  ~City() { engine::World::Reset(); }

  static void Static(const char* name, Vector3 position, Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider>()->size = size;
  }
  // Into the streets, from some height, moving.
  void Drop() {
    for (engine::Rigidbody* rb : bodies) {
      const float x = kBlock * static_cast<float>(static_cast<int>(numbers.Next(1, kBlocksX - 1)));
      rb->transform()->SetPosition({x, numbers.Next(2, 12), numbers.Next(10, kBlocksZ * kBlock - 10)});
      rb->SetVelocity({numbers.Next(-3, 3), 0, numbers.Next(-8, 8)});
    }
  }
  Vector3 StreetPoint(float y) {
    return {kBlock * static_cast<float>(static_cast<int>(numbers.Next(1, kBlocksX - 1))), y,
            numbers.Next(0, kBlocksZ * kBlock)};
  }
  Vector3 Direction() {
    return Vector3(numbers.Next(-1, 1), numbers.Next(-0.2f, 0.2f), numbers.Next(-1, 1)).Normalized();
  }
};

engine::PhysicsSystem& System() { return engine::World::Get().System<engine::PhysicsSystem>(); }

// Bodies falling, bouncing off buildings and sliding along the streets;
// dropped again every 3 seconds of simulation so that they never settle.
void BM_PhysicsFixedStep(benchmark::State& state) {
  City city;
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 150 == 0) city.Drop();
    System().Run(engine::FrameSlot::FixedStep);
  }
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// The same city once every body has come to rest.
void BM_PhysicsFixedStepAtRest(benchmark::State& state) {
  City city;
  for (auto& rb : city.bodies) rb->SetVelocity(Vector3::zero());
  for (int i = 0; i < 500; ++i) System().Run(engine::FrameSlot::FixedStep);
  for (auto _ : state) System().Run(engine::FrameSlot::FixedStep);
}
BENCHMARK(BM_PhysicsFixedStepAtRest)->Unit(benchmark::kMicrosecond);

struct Cast {
  Vector3 origin, direction;
};

// A shot along a street at chest height, up to 500 units.
void BM_PhysicsRaycast(benchmark::State& state) {
  City city;
  std::vector<Cast> casts;
  for (int i = 0; i < 1024; ++i) casts.push_back({city.StreetPoint(1.5f), city.Direction()});
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Cast& c = casts[i++ & 1023];
    engine::RaycastHit hit;
    hits += engine::Physics::Raycast(c.origin, c.direction, hit, 500);
  }
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast);

// A ground probe straight down, as for placing a spawned car.
void BM_PhysicsRaycastDown(benchmark::State& state) {
  City city;
  std::vector<Vector3> origins;
  for (int i = 0; i < 1024; ++i) origins.push_back(city.StreetPoint(city.numbers.Next(1, 60)));
  size_t i = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(engine::Physics::Raycast(origins[i++ & 1023], Vector3::down(), hit, 50));
  }
}
BENCHMARK(BM_PhysicsRaycastDown);

// A camera's view check: a sphere of radius 0.2 over 20 units.
void BM_PhysicsSphereCast(benchmark::State& state) {
  City city;
  std::vector<Cast> casts;
  for (int i = 0; i < 1024; ++i) casts.push_back({city.StreetPoint(2), city.Direction()});
  size_t i = 0;
  for (auto _ : state) {
    const Cast& c = casts[i++ & 1023];
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(engine::Physics::SphereCast(c.origin, 0.2f, c.direction, hit, 20));
  }
}
BENCHMARK(BM_PhysicsSphereCast);

}  // namespace
