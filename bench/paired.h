#pragma once
// A measured piece and its bare baseline, timed alternately in one
// iteration so that both see the machine in the same state: shared machines
// drift too much between runs for absolute times to mean much, so what is
// reported is the ratio. The benchmark must be registered with UseManualTime().
#include <benchmark/benchmark.h>
#include <chrono>

namespace bench {

// Wall-clock seconds `f` takes.
template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sums of the two sides over a benchmark's iterations.
class Ratio {
 public:
  // The subject's seconds become the iteration's time.
  void Add(benchmark::State& state, double subjectSeconds, double baselineSeconds) {
    subject_ += subjectSeconds;
    baseline_ += baselineSeconds;
    state.SetIterationTime(subjectSeconds);
  }
  // "ratio": subject over baseline; "baseline_us": the baseline's time per iteration.
  void Report(benchmark::State& state, const char* name = "ratio") const {
    if (baseline_ <= 0) return;
    state.counters[name] = subject_ / baseline_;
    state.counters["baseline_us"] =
        benchmark::Counter(baseline_ * 1e6 / static_cast<double>(state.iterations()));
  }
  double Value() const { return baseline_ > 0 ? subject_ / baseline_ : 0; }

 private:
  double subject_ = 0;
  double baseline_ = 0;
};

}  // namespace bench
