// The frame loop's own cost: empty per-frame steps over many components,
// and reading a large scene file.
#include <benchmark/benchmark.h>
#include <string>
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/engine/scene_io.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace {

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

void Setup() {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World::Reset();
  engine::TypeRegistry::Register<Idle>("BenchIdle");
}

// Time per frame divided by the number of components gives the cost per component.
void BM_EmptyFrame(benchmark::State& state) {
  Setup();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("o")->AddComponent<Idle>();
  engine::World::Get().Step(1.0 / 60);  // first frame runs the Starts
  for (auto _ : state) engine::World::Get().Step(1.0 / 60);
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_EmptyFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string MakeSceneText(int objects) {
  std::string s = "{\"objects\": [\n";
  for (int i = 0; i < objects; ++i) {
    if (i) s += ",\n";
    s += "{\"name\": \"Building " + std::to_string(i) + "\", \"tag\": \"Untagged\", \"layer\": 0, \"position\": [" +
         std::to_string(i % 100) + ", 0, " + std::to_string(i / 100) +
         "], \"rotation\": [0, 90, 0], \"scale\": [1, 2, 1], \"components\": [{\"type\": \"BenchIdle\", "
         "\"speed\": 2.5, \"label\": \"block\"}]}";
  }
  return s + "\n]}";
}

// Parse and build, as a scene load does (the objects are created inert, then woken).
void BM_LoadSceneFile(benchmark::State& state) {
  Setup();
  const std::string text = MakeSceneText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::Value doc = engine::ParseJson(text);
    auto roots = engine::World::Get().BuildObjects(doc, "bench");
    benchmark::DoNotOptimize(roots.data());
    state.PauseTiming();
    for (auto* r : roots) engine::World::Get().DestroyImmediate(r);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  engine::World::Reset();
}
BENCHMARK(BM_LoadSceneFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
