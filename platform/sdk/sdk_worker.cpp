#include "platform/sdk/sdk_worker.h"

#include <exception>
#include <utility>

#include "platform/core/log.h"
#include "platform/engine/run_clock.h"

namespace engine::detail {

SdkWorker::SdkWorker(std::string name) : name_(std::move(name)) {
  clockListener_ = RunClock::AddListener([this] { Wake(); });
}

SdkWorker::~SdkWorker() {
  RunClock::RemoveListener(clockListener_);
  Shutdown();
}

void SdkWorker::Wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_.notify_all();
  idle_.notify_all();
}

bool SdkWorker::PostAfter(double seconds, std::function<void()> task) {
  // NaN waits for ever rather than running at once by accident.
  const double due = seconds > 0 ? RunClock::Now() + seconds : (seconds <= 0 ? RunClock::Now() : 1e300);
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return false;
  tasks_.emplace(due, std::move(task));
  if (!thread_.joinable()) {
    thread_ = std::thread(&SdkWorker::Run, this);
    threadId_ = thread_.get_id();
  }
  wake_.notify_all();
  return true;
}

// Frame times are sums of a fixed step: 6 frames of 1/60 s fall a hair short
// of 0.1 s, and must still reach a latency of 0.1 s.
bool SdkWorker::FrontDue() const { return !tasks_.empty() && tasks_.begin()->first <= RunClock::Now() + 1e-9; }

bool SdkWorker::Settle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return !busy_ && !FrontDue(); });
}

uint64_t SdkWorker::Completed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return completed_;
}

bool SdkWorker::BeginShutdown() {
  std::multimap<double, std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable() && std::this_thread::get_id() == threadId_) {
      Log::Error(name_ + ": Shutdown called from its own worker thread; ignored");
      return false;
    }
    stopping_ = true;
    dropped.swap(tasks_);
    stopped_ = std::move(thread_);
    wake_.notify_all();
  }
  // The dropped tasks may own the last reference to their callers' state;
  // they go here, outside the lock.
  return true;
}

void SdkWorker::Join() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    thread = std::move(stopped_);
  }
  if (thread.joinable()) thread.join();
}

void SdkWorker::Reopen() {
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
    if (stopping_) break;
    if (!FrontDue()) {
      idle_.notify_all();
      if (!tasks_.empty() && RunClock::UsesWallClock()) {
        wake_.wait_until(lock, RunClock::WallTimeAt(tasks_.begin()->first));
      } else {
        // Woken by a post, a shutdown or the run's clock moving.
        wake_.wait(lock);
      }
      continue;
    }
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    busy_ = true;
    lock.unlock();
    // A throwing completion faults its own task, as in a real SDK; the
    // worker goes on with the next one.
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error(name_ + ": a completion failed: " + e.what());
    } catch (...) {
      Log::Error(name_ + ": a completion failed");
    }
    task = nullptr;
    lock.lock();
    busy_ = false;
    ++completed_;
  }
  idle_.notify_all();
}

}  // namespace engine::detail
