#pragma once
// The analytics SDK's worker thread: every asynchronous step of the SDK
// completes here, one task at a time, in the order posted. The thread starts
// with the first task and is joined by Shutdown, after which it can start
// again (tests reset the SDK between cases).
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::detail {

class SdkWorker {
 public:
  SdkWorker() = default;
  ~SdkWorker();
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Queues `task`; false (and the task dropped) while a shutdown is under way.
  bool Post(std::function<void()> task);
  // Waits `seconds` of real time on the worker; cut short (false) by a shutdown.
  bool Sleep(double seconds);
  // True once no task is queued or running, false when `timeout` passes first.
  bool WaitForIdle(std::chrono::milliseconds timeout);
  // Drops the queued tasks, lets the running one finish and joins the thread.
  void Shutdown();
  bool OnWorkerThread() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  std::thread thread_;
  std::thread::id threadId_;
  bool stopping_ = false;
  bool busy_ = false;
};

}  // namespace engine::detail
