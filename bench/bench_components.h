#pragma once
// Components and set-up shared by the engine benchmarks.
#include <benchmark/benchmark.h>
#include <string>
#include "platform/core/log.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace bench {

// A component with an empty Update and two fields, as many a scene holds.
class Idle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Idle>& t) {
    t.Field("speed", &Idle::speed);
    t.Field("label", &Idle::label);
  }
  float speed = 1;
  std::string label;
  void Update() override { benchmark::DoNotOptimize(this); }
};

// A fresh world, quiet below errors, with the benchmark's types registered.
inline void ResetWorld() {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World::Reset();
  engine::TypeRegistry::Register<Idle>("BenchIdle");
}

}  // namespace bench
