#pragma once
// A measured piece and its bare baseline, timed alternately in one
// iteration so that both see the machine in the same state: shared machines
// drift too much between runs for absolute times to mean much, so what is
// reported is the ratio. The benchmark must be registered with UseManualTime().
#include <benchmark/benchmark.h>
#include <time.h>
#include <chrono>

namespace bench {

// Seconds of this thread's processor time `f` takes: time the thread spends
// waiting for a core that other work on the shared machine holds does not count.
template <class F>
double Seconds(F&& f) {
  timespec start{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  f();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

// Wall-clock seconds `f` takes (for what runs in other processes).
template <class F>
double WallSeconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sums of the two sides over a benchmark's iterations. The iteration's time
// is set by the caller, once per iteration (Google Benchmark adds up every call).
class Ratio {
 public:
  void Add(double subjectSeconds, double baselineSeconds) {
    subject_ += subjectSeconds;
    baseline_ += baselineSeconds;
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
