// Physics in a city: 2,000 static buildings on a ground plane and 100
// dynamic bodies among them. The cost of one fixed step (bodies in motion,
// and all at rest) against the same world on bare Bullet, and of one ray or
// sphere cast of the kinds the game makes.
#include <benchmark/benchmark.h>
#include <vector>
#include "bench/city_layout.h"
#include "bench/paired.h"
#include "bench/raw_bullet_city.h"
#include "platform/core/log.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using engine::Vector3;
using bench::CityLayout;

struct City {
  CityLayout layout;
  std::vector<engine::Rigidbody*> bodies;

  City() {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::World::Reset();
    Static("Ground", layout.ground);
    for (const bench::Box& b : layout.buildings) Static("Building", b);
    for (int i = 0; i < bench::kBodies; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Body");
      if (CityLayout::IsSphere(i)) go->AddComponent<engine::SphereCollider>()->radius = bench::kSphereRadius;
      else go->AddComponent<engine::BoxCollider>()->size = bench::kCarSize;
      bodies.push_back(go->AddComponent<engine::Rigidbody>());
    }
  }
  ~City() { engine::World::Reset(); }

  static void Static(const char* name, const bench::Box& box) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(box.center);
    go->AddComponent<engine::BoxCollider>()->size = box.size;
  }
  void Place(const std::vector<bench::Drop>& drops) {
    for (size_t i = 0; i < drops.size(); ++i) {
      bodies[i]->transform()->SetPosition(drops[i].position);
      bodies[i]->SetVelocity(drops[i].velocity);
    }
  }
};

engine::PhysicsSystem& System() { return engine::World::Get().System<engine::PhysicsSystem>(); }
void EngineStep() { System().Run(engine::FrameSlot::FixedStep); }

// The engine's world and the bare one, side by side.
struct TwoCities {
  City city;
  bench::RawBulletCity raw{city.layout};

  void Drop() {
    const std::vector<bench::Drop> drops = city.layout.NextDrops();
    city.Place(drops);
    raw.Place(drops);
  }
  void Run(benchmark::State& state, bench::Ratio& ratio, bool redrop) {
    const float dt = static_cast<float>(engine::Time::fixedDeltaTime());
    int steps = 0;
    for (auto _ : state) {
      if (redrop && ++steps % bench::kStepsPerDrop == 0) Drop();
      const double engineSeconds = bench::Seconds(EngineStep);
      const double rawSeconds = bench::Seconds([&] { raw.Step(dt); });
      ratio.Add(engineSeconds, rawSeconds);
      state.SetIterationTime(engineSeconds);
    }
    ratio.Report(state);
    // Both worlds should be as awake as each other, or the ratio compares different work.
    int awake = 0;
    for (auto* rb : city.bodies) awake += rb->IsSleeping() ? 0 : 1;
    state.counters["awake"] = awake;
    state.counters["awake_bare"] = raw.AwakeBodies();
  }
};

// Bodies falling, bouncing off buildings and sliding along the streets;
// dropped again every 3 seconds of simulation so that they never settle.
void BM_PhysicsFixedStep(benchmark::State& state) {
  TwoCities both;
  both.Drop();
  engine::Physics::SyncTransforms();
  bench::Ratio ratio;
  both.Run(state, ratio, true);
}
BENCHMARK(BM_PhysicsFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same city once every body has come to rest.
void BM_PhysicsFixedStepAtRest(benchmark::State& state) {
  TwoCities both;
  both.Drop();
  for (auto* rb : both.city.bodies) rb->SetVelocity(Vector3::zero());
  both.raw.StopAll();
  const float dt = static_cast<float>(engine::Time::fixedDeltaTime());
  for (int i = 0; i < 500; ++i) {
    EngineStep();
    both.raw.Step(dt);
  }
  bench::Ratio ratio;
  both.Run(state, ratio, false);
}
BENCHMARK(BM_PhysicsFixedStepAtRest)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Cast {
  Vector3 origin, direction;
};

struct CastCity {
  City city;
  CastCity() {
    city.Place(city.layout.NextDrops());
    engine::Physics::SyncTransforms();
  }
};

// A shot along a street at chest height, up to 500 units.
void BM_PhysicsRaycast(benchmark::State& state) {
  CastCity c;
  std::vector<Cast> casts;
  for (int i = 0; i < 1024; ++i) casts.push_back({c.city.layout.StreetPoint(1.5f), c.city.layout.Direction()});
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Cast& cast = casts[i++ & 1023];
    engine::RaycastHit hit;
    hits += engine::Physics::Raycast(cast.origin, cast.direction, hit, 500);
  }
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast);

// A ground probe straight down, as for placing a spawned car.
void BM_PhysicsRaycastDown(benchmark::State& state) {
  CastCity c;
  std::vector<Vector3> origins;
  for (int i = 0; i < 1024; ++i) origins.push_back(c.city.layout.StreetPoint(c.city.layout.numbers.Next(1, 60)));
  size_t i = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(engine::Physics::Raycast(origins[i++ & 1023], Vector3::down(), hit, 50));
  }
}
BENCHMARK(BM_PhysicsRaycastDown);

// A camera's view check: a sphere of radius 0.2 over 20 units.
void BM_PhysicsSphereCast(benchmark::State& state) {
  CastCity c;
  std::vector<Cast> casts;
  for (int i = 0; i < 1024; ++i) casts.push_back({c.city.layout.StreetPoint(2), c.city.layout.Direction()});
  size_t i = 0;
  for (auto _ : state) {
    const Cast& cast = casts[i++ & 1023];
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(engine::Physics::SphereCast(cast.origin, 0.2f, cast.direction, hit, 20));
  }
}
BENCHMARK(BM_PhysicsSphereCast);

}  // namespace
