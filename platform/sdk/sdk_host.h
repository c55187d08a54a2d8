#pragma once
// The owner of every SDK stand-in: each enrols itself when it is first used
// (its SdkRuntime does), and shared parts (the record of shown ads, the
// full-screen state) add their resets, so settling and shutting down reach
// all of them without a list to keep.
#include <chrono>
#include <functional>

namespace engine {

class SdkRuntime;

namespace SdkHost {

void Enrol(SdkRuntime& runtime);
void Withdraw(SdkRuntime& runtime);  // by its destructor
// Runs after every stand-in has been shut down (main thread).
void AddReset(std::function<void()> reset);

// Waits until no stand-in has work that is due on the run's clock, also
// work that one stand-in's completion gives another. False after `timeout`.
bool SettleAll(std::chrono::milliseconds timeout);
// Shuts every stand-in down (threads joined, pending callbacks dropped,
// state reset), then runs the shared resets. Safe to call twice.
void ShutdownAll();

}  // namespace SdkHost
}  // namespace engine
