/*
 * Keeps one process-wide time, read either as the last published seconds or as the seconds passed
 * on the steady clock since the last switch. Mode and times are atomics, so Now() takes no lock;
 * the mutex guards the listeners. New values are stored before listeners wake, so a thread that
 * looks again finds them.
 */
#include "platform/engine/run_clock.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine::RunClock {
namespace {

struct ClockState {
  std::atomic<bool> wall{false};
  std::atomic<double> published{0};
  std::atomic<std::chrono::steady_clock::rep> wallStart{0};
  std::mutex listenersMutex;
  std::map<uint64_t, std::function<void()>> listeners;
  uint64_t nextListener = 1;
};

ClockState& State() {
  // Never destroyed: worker threads may still read the clock at exit.
  static ClockState* state = new ClockState;
  return *state;
}

std::chrono::steady_clock::time_point WallStart() {
  return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(State().wallStart.load()));
}

void WakeListeners() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.listenersMutex);
  for (auto& [id, wake] : s.listeners) wake();
}

}  // namespace

double Now() {
  ClockState& s = State();
  if (!s.wall.load()) return s.published.load();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart()).count();
}

bool UsesWallClock() { return State().wall.load(); }

std::chrono::steady_clock::time_point WallTimeAt(double seconds) {
  // A week ahead is as good as never, and stays far from the clock's overflow.
  constexpr double kFarAhead = 7 * 24 * 3600.0;
  // NaN compares false with both bounds, so the last test sends it to the week limit; -3 becomes
  // 0.
  const double clamped = seconds < 0 ? 0 : (seconds > kFarAhead || seconds != seconds ? kFarAhead : seconds);
  return WallStart() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(clamped));
}

void UseWallClock(bool wall) {
  ClockState& s = State();
  // Stored before the flag, so a reader that sees the wall clock switched on does not measure from
  // the initial 0.
  s.wallStart.store(std::chrono::steady_clock::now().time_since_epoch().count());
  s.wall.store(wall);
  WakeListeners();
}

void Publish(double runSeconds) {
  State().published.store(runSeconds);
  if (!State().wall.load()) WakeListeners();
}

uint64_t AddListener(std::function<void()> wake) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.listenersMutex);
  const uint64_t id = s.nextListener++;
  s.listeners.emplace(id, std::move(wake));
  return id;
}

// Waits for a round of wakes in progress, so the callback does not run after this returns.
void RemoveListener(uint64_t id) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.listenersMutex);
  s.listeners.erase(id);
}

}  // namespace engine::RunClock
