/*
 * Builds the objects for the baseline loop and hands them out as base pointers, so that BareIdle
 * stays hidden in this file.
 */
#include "bench/bare_loop.h"

#include <benchmark/benchmark.h>
#include <string>

namespace bench {

namespace {
class BareIdle final : public BareBase {
 public:
  void Update() override { benchmark::DoNotOptimize(this); }
  float speed = 1;
  std::string label;
};
}  // namespace

std::vector<std::unique_ptr<BareBase>> MakeBareObjects(int count) {
  std::vector<std::unique_ptr<BareBase>> out;
  // count must not be negative: the cast would turn it into a huge size and reserve would throw.
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(std::make_unique<BareIdle>());
  return out;
}

}  // namespace bench
