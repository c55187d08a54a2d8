#pragma once
// Start and end of a run for the services that outlive a single scene:
// the SDK stand-ins' worker threads, the input and audio records, device state.

namespace engine {
// Back to a fresh start: no pending input, no recorded audio, default device
// state, SDK latencies on the run's clock, the random numbers from their first seed.
void ResetPlatformState();
// Waits (up to a few seconds) until the SDK stand-ins have finished what is
// due on the run's clock. Headless runs call it after every frame, so that
// asynchronous work completes between the same two frames every time.
void SettleWorkers();
// Stops and joins every worker thread of the SDK stand-ins, drops their
// pending callbacks and resets them (SdkHost); safe to call twice.
void ShutdownPlatform();
// The end of a run: the world's objects are destroyed first, so what their
// OnDestroy asks of an SDK meets a live one, then the stand-ins shut down
// and drop whatever that left pending. Leaves a fresh, empty world.
void EndRun();
}  // namespace engine
