#pragma once
// The three parts every SDK stand-in has, in one piece: a worker thread that
// completes its requests (sdk_worker.h), a channel that hands results to the
// main thread at the frame's hand-over (main_thread.h), and the run's clock
// on which its simulated latencies pass (run_clock.h). Each stand-in owns
// one; making it enrols the stand-in with SdkHost (sdk_host.h), which
// settles and shuts down all of them, so no reset list has to name them.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include "platform/engine/main_thread.h"
#include "platform/sdk/sdk_worker.h"

namespace engine {

class SdkRuntime {
 public:
  // `name` heads the stand-in's log lines ("Ad SDK"); `reset` puts its state
  // back to that of process start once its thread is joined (main thread).
  SdkRuntime(std::string name, std::function<void()> reset);
  ~SdkRuntime();
  SdkRuntime(const SdkRuntime&) = delete;
  SdkRuntime& operator=(const SdkRuntime&) = delete;

  const std::string& Name() const { return name_; }

  // On the worker, at once (a continuation of work already under way).
  bool Post(std::function<void()> task) { return worker_.PostAfter(0, std::move(task)); }
  // On the worker once `seconds` of the run's clock have passed: a simulated latency.
  bool PostAfter(double seconds, std::function<void()> task) { return worker_.PostAfter(seconds, std::move(task)); }
  // On the main thread, at the next frame's hand-over.
  void ToMainThread(std::function<void()> work) { MainThread::Post(channel_, std::move(work)); }
  MainThread::Channel Channel() const { return channel_; }
  bool OnWorkerThread() const { return worker_.OnWorkerThread(); }

  // Which run of the stand-in this is: one more after every reset. Objects a
  // stand-in made in an earlier run keep their number and so know they are dead.
  uint64_t Generation() const { return generation_.load(); }

  bool Settle(std::chrono::milliseconds timeout) { return worker_.Settle(timeout); }
  uint64_t Completed() const { return worker_.Completed(); }
  // Drops what is pending (on the worker and on the way to the main thread),
  // joins the worker, then resets the stand-in: no callback of a request
  // made before arrives after. Main thread; ignored on the worker.
  void Shutdown();
  // The steps of Shutdown, for SdkHost: stop all, join all, then reset all.
  bool BeginShutdown();
  void Join() { worker_.Join(); }
  void FinishShutdown();  // takes work again, drops the hand-over, resets

 private:
  std::string name_;
  std::function<void()> reset_;
  detail::SdkWorker worker_;
  MainThread::Channel channel_;
  std::atomic<uint64_t> generation_{1};
};

}  // namespace engine
