#include "platform/analytics_sdk/sdk_worker.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace engine::detail {

SdkWorker::~SdkWorker() { Shutdown(); }

bool SdkWorker::Post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return false;
  tasks_.push_back(std::move(task));
  if (!thread_.joinable()) {
    thread_ = std::thread(&SdkWorker::Run, this);
    threadId_ = thread_.get_id();
  }
  wake_.notify_all();
  return true;
}

bool SdkWorker::Sleep(double seconds) {
  if (!(seconds > 0)) return true;
  // A wait of a day or more would overflow the clock's ticks long before it ended.
  if (seconds > 86400) seconds = 86400;
  std::unique_lock<std::mutex> lock(mutex_);
  const auto duration = std::chrono::duration<double>(seconds);
  return !wake_.wait_for(lock, duration, [this] { return stopping_; });
}

bool SdkWorker::WaitForIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return tasks_.empty() && !busy_; });
}

void SdkWorker::Shutdown() {
  std::deque<std::function<void()>> dropped;
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable() && std::this_thread::get_id() == threadId_) {
      // Joining itself would hang; a completion must not reset the SDK.
      Log::Error("Analytics SDK: Shutdown called from its own worker thread; ignored");
      return;
    }
    stopping_ = true;
    dropped.swap(tasks_);
    thread = std::move(thread_);
    wake_.notify_all();
  }
  // The dropped tasks may own the last reference to their callers' state;
  // release it outside the lock.
  dropped.clear();
  if (thread.joinable()) thread.join();
  std::lock_guard<std::mutex> lock(mutex_);
  stopping_ = false;
  busy_ = false;
  threadId_ = {};
  idle_.notify_all();
}

bool SdkWorker::OnWorkerThread() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return threadId_ == std::this_thread::get_id();
}

void SdkWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (stopping_) break;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    lock.unlock();
    // A throwing completion faults its own task, as in a real SDK; the
    // worker goes on with the next one.
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error(std::string("Analytics SDK: a completion failed: ") + e.what());
    } catch (...) {
      Log::Error("Analytics SDK: a completion failed");
    }
    task = nullptr;
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace engine::detail
