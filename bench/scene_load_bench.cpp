// Loading a scene file (parse and build) against a fast JSON library's DOM
// parse of the same text, and unloading it against its own load.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <simdjson.h>
#include <algorithm>
#include <string>
#include <vector>
#include "bench/bench_components.h"
#include "bench/paired.h"
#include "platform/core/json.h"
#include "platform/engine/world.h"

namespace {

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

std::vector<engine::GameObject*> Load(const std::string& text) {
  engine::Value doc = engine::ParseJson(text);
  return engine::World::Get().BuildObjects(doc, "bench");
}

// As a scene unload does: the roots from the last, each with its subtree.
void Unload(const std::vector<engine::GameObject*>& roots) {
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) engine::World::Get().DestroyImmediate(*it);
}

// Parse and build, as a scene load does (the objects are created inert, then
// woken). "ratio" is against the faster of the two libraries' DOM parses.
void BM_LoadSceneFile(benchmark::State& state) {
  bench::ResetWorld();
  const std::string text = MakeSceneText(static_cast<int>(state.range(0)));
  const simdjson::padded_string padded(text);
  simdjson::dom::parser simd;
  bench::Ratio vsSimd, vsRapid;
  for (auto _ : state) {
    std::vector<engine::GameObject*> roots;
    const double load = bench::Seconds([&] { roots = Load(text); });
    Unload(roots);
    const double simdSeconds = bench::Seconds([&] {
      simdjson::dom::element doc;
      if (simd.parse(padded).get(doc) != simdjson::SUCCESS) state.SkipWithError("simdjson failed");
      benchmark::DoNotOptimize(doc);
    });
    const double rapidSeconds = bench::Seconds([&] {
      rapidjson::Document doc;
      doc.Parse(text.data(), text.size());
      if (doc.HasParseError()) state.SkipWithError("RapidJSON failed");
      benchmark::DoNotOptimize(doc);
    });
    vsSimd.Add(load, simdSeconds);
    vsRapid.Add(load, rapidSeconds);
    state.SetIterationTime(load);
  }
  vsRapid.Report(state, "ratio_rapidjson");
  vsSimd.Report(state, "ratio_simdjson");  // last: its baseline_us is the one kept
  state.counters["ratio"] = std::max(vsSimd.Value(), vsRapid.Value());
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  engine::World::Reset();
}
BENCHMARK(BM_LoadSceneFile)->Arg(10000)->Arg(100000)->MinWarmUpTime(0.5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Unloading the loaded scene, in the frame it was built (its components
// still wait for their Start) or a frame later, against its own load.
// ns_per_object should stay flat from 10,000 to 100,000.
void BM_UnloadScene(benchmark::State& state) {
  bench::ResetWorld();
  const int objects = static_cast<int>(state.range(0));
  const bool frameBetween = state.range(1) != 0;
  const std::string text = MakeSceneText(objects);
  bench::Ratio ratio;
  for (auto _ : state) {
    std::vector<engine::GameObject*> roots;
    const double load = bench::Seconds([&] { roots = Load(text); });
    if (frameBetween) engine::World::Get().Step(1.0 / 60);
    const double unload = bench::Seconds([&] { Unload(roots); });
    ratio.Add(unload, load);
    state.SetIterationTime(unload);
  }
  ratio.Report(state);
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_UnloadScene)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"objects", "frame_between"})
    ->MinWarmUpTime(0.5)  // the process's memory warm, as a game's is after its first scene
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
