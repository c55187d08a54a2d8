#pragma once
// The run's clock as threads other than the main one see it. SDK stand-ins
// time their simulated latencies on it: in headless and test runs a latency
// passes with the run's own frames (never idle waiting, the same in every
// run), in real-time runs (--realtime) on the wall clock.
//
// Run clock (the default): the real time of the last finished frame; the
// world publishes it at the end of every frame and puts it back to 0 when it
// is reset. Wall clock: seconds since it was switched on.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine::RunClock {

// Any thread.
double Now();
bool UsesWallClock();
// The wall-clock moment at which Now() reaches `seconds` (wall clock only).
std::chrono::steady_clock::time_point WallTimeAt(double seconds);

// Main thread, between runs: the wall clock starts at 0.
void UseWallClock(bool wall);
// By the world, at the end of each frame (and with 0 when it is reset).
void Publish(double runSeconds);

// `wake` runs whenever the clock is published or switched, on the thread
// doing it; a thread waiting for a time on the clock uses it to look again.
// It must not call back into the clock.
uint64_t AddListener(std::function<void()> wake);
void RemoveListener(uint64_t id);

}  // namespace engine::RunClock
