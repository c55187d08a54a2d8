// Parse and write speed for a scene file of 10,000 objects (several MB).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/json.h"

namespace {

// Builds one tree whose content depends only on the object count, then prints it, so the compact
// and indented texts hold the same data and differ just in whitespace.
std::string SceneText(int objects, int indent) {
  engine::Value list = engine::Value::MakeArray();
  for (int i = 0; i < objects; ++i) {
    engine::Value o = engine::Value::MakeObject();
    o.Set("id", "object_" + std::to_string(i));
    o.Set("template", i % 3 == 0 ? "props/street_lamp" : "buildings/apartment_block_tall");
    // Object 4 gets (5, 0.5, -3). The minus applies to the integer, so object 0 gets a plain 0 and
    // not a negative zero.
    o.Set("position", engine::ValueArray{i * 1.25, 0.5, -i * 0.75});
    o.Set("rotation", engine::ValueArray{0.0, 0.7071067811865476, 0.0, 0.7071067811865476});
    o.Set("scale", engine::ValueArray{1.0, 1.0, 1.0});
    o.Set("static", i % 2 == 0);
    engine::Value comp = engine::Value::MakeObject();
    comp.Set("type", "Collider");
    comp.Set("size", engine::ValueArray{2.0f, 3.5f, 0.0015f});
    comp.Set("layer", 4);
    // The inner quotes make the writer escape and the parser unescape in each object.
    comp.Set("material", "concrete \"rough\"");
    engine::Value light = engine::Value::MakeObject();
    light.Set("type", "Light");
    light.Set("intensity", 1.75);
    light.Set("color", engine::ValueArray{255, 200, 120});
    o.Set("components", engine::ValueArray{comp, light});
    list.Push(std::move(o));
  }
  engine::Value root = engine::Value::MakeObject();
  root.Set("name", "city");
  root.Set("objects", std::move(list));
  return engine::DumpJson(root, indent);
}

// Argument: the indent the file was written with (-1: compact).
void BM_ParseScene(benchmark::State& state) {
  const std::string text = SceneText(10000, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::Value scene = engine::ParseJson(text);
    benchmark::DoNotOptimize(scene);
    state.PauseTiming();  // freeing the tree is not parsing
    // Dropping the tree here matters because the destructor of scene would otherwise free it at
    // the end of the loop body, after the clock is running again.
    scene = engine::Value();
    state.ResumeTiming();
  }
  // Bytes over all iterations give a throughput that can be compared between the two indents,
  // whose texts differ in size.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseScene)->Arg(-1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DumpScene(benchmark::State& state) {
  const engine::Value scene = engine::ParseJson(SceneText(10000, -1));
  // The returned string is a temporary, so releasing it is part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(engine::DumpJson(scene, 2));
}
BENCHMARK(BM_DumpScene)->Unit(benchmark::kMillisecond);

}  // namespace
