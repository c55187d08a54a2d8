#pragma once
// An SDK stand-in's worker thread: its requests complete here, one task at a
// time. A task runs once the run's clock (run_clock.h) has reached its due
// time; tasks due at the same time run in the order posted. The thread
// starts with the first task and is joined by Shutdown, after which it can
// start again (tests reset the stand-ins between cases).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine::detail {

class SdkWorker {
 public:
  explicit SdkWorker(std::string name);
  ~SdkWorker();
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Queues `task` to run once `seconds` of the run's clock have passed (0 or
  // less: at once). False, and the task dropped, while a shutdown is under way.
  bool PostAfter(double seconds, std::function<void()> task);
  // True once no task that is due is queued or running, false when
  // `timeout` passes first. Tasks still waiting for the clock do not count.
  bool Settle(std::chrono::milliseconds timeout);
  // Tasks run so far; lets a caller see whether a settle found work.
  uint64_t Completed() const;
  // Drops the queued tasks, lets the running one finish and joins the thread.
  // Ignored (logged) on the worker's own thread, where joining would hang.
  void Shutdown() {
    if (!BeginShutdown()) return;
    Join();
    Reopen();
  }
  // The three steps, so that several workers stop taking tasks before any is
  // joined, and all are joined before any takes tasks again: no completion
  // can then start work on a worker that is shutting down.
  bool BeginShutdown();  // refuses new tasks, drops the queued ones; false on the worker
  void Join();
  void Reopen();
  bool OnWorkerThread() const;

 private:
  void Run();
  // Under the lock: the first queued task is due.
  bool FrontDue() const;
  void Wake();

  const std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<double, std::function<void()>> tasks_;  // by due time; ties keep their order
  std::thread thread_;
  std::thread::id threadId_;
  uint64_t clockListener_ = 0;
  uint64_t completed_ = 0;
  std::thread stopped_;  // between the two halves of a shutdown
  bool stopping_ = false;
  bool busy_ = false;
};

}  // namespace engine::detail
