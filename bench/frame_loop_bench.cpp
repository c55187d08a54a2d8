// The frame loop's own cost: empty per-frame steps over many components,
// against a bare loop of virtual calls over as many objects.
#include <benchmark/benchmark.h>
#include <string>
#include "bench/bare_loop.h"
#include "bench/bench_components.h"
#include "bench/paired.h"
#include "platform/engine/world.h"

namespace {

// Per frame: one engine frame over n components with an empty Update, and
// the bare loop over n objects. ns_per_component is the engine's side.
void BM_EmptyFrame(benchmark::State& state) {
  bench::ResetWorld();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("o")->AddComponent<bench::Idle>();
  engine::World::Get().Step(1.0 / 60);  // the first frame runs the Starts
  const auto owned = bench::MakeBareObjects(n);
  std::vector<bench::BareBase*> bare;
  for (const auto& o : owned) bare.push_back(o.get());
  bench::Ratio ratio;
  for (auto _ : state) {
    const double frame = bench::Seconds([] { engine::World::Get().Step(1.0 / 60); });
    const double loop = bench::Seconds([&] { bench::RunBareLoop(bare); });
    ratio.Add(frame, loop);
    state.SetIterationTime(frame);
  }
  ratio.Report(state);
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_EmptyFrame)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
