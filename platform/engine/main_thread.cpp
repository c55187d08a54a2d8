/*
 * Queues work under one mutex and runs it on whichever thread calls RunPosted. Each item carries a
 * channel, by which Drop picks out one poster's work, and a lifecycle flag, by which RunPosted can
 * select a subset. Work runs outside the lock because it may itself post or drop, and the mutex is
 * not recursive.
 */
#include "platform/engine/main_thread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace engine::MainThread {
namespace {

struct Posted {
  Channel channel;
  bool lifecycle;
  std::function<void()> work;
};

struct QueueState {
  std::mutex mutex;
  std::deque<Posted> queue;
  std::atomic<Channel> nextChannel{1};
};

QueueState& State() {
  // Never destroyed: worker threads may still post at exit.
  static QueueState* state = new QueueState;
  return *state;
}

void Add(Channel channel, bool lifecycle, std::function<void()> work) {
  // An empty function would throw when called, so it is never queued.
  if (!work) return;
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.queue.push_back({channel, lifecycle, std::move(work)});
}

void Run(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in work handed to the main thread: ") + e.what());
  } catch (...) {
    Log::Error("exception in work handed to the main thread");
  }
}

}  // namespace

// Returns the value before the increment, so the first channel is 1 and concurrent callers get
// different numbers.
Channel OpenChannel() { return State().nextChannel.fetch_add(1); }

void Post(Channel channel, std::function<void()> work) { Add(channel, false, std::move(work)); }

void PostLifecycle(Channel channel, std::function<void()> work) { Add(channel, true, std::move(work)); }

void Drop(Channel channel) {
  std::deque<Posted> dropped;
  {
    QueueState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::deque<Posted> kept;
    for (Posted& p : s.queue) (p.channel == channel ? dropped : kept).push_back(std::move(p));
    s.queue.swap(kept);
  }
  // Released outside the lock: the work may hold the last reference to its poster's state.
}

void DropAll() {
  std::deque<Posted> dropped;  // released after the lock, as in Drop
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  dropped.swap(s.queue);
}

size_t PendingCount() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.queue.size();
}

void RunPosted(bool lifecycleOnly) {
  QueueState& s = State();
  std::deque<Posted> batch;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!lifecycleOnly) {
      // Emptying the queue in one swap makes work posted by this batch wait for a later call. Drop
      // and PendingCount no longer see items once they are in the batch.
      batch.swap(s.queue);
    } else {
      std::deque<Posted> kept;
      // Both halves keep their posting order: from A, L1, B, L2, where the L items are lifecycle
      // work, L1 and L2 run while A and B stay queued.
      for (Posted& p : s.queue) (p.lifecycle ? batch : kept).push_back(std::move(p));
      s.queue.swap(kept);
    }
  }
  for (const Posted& p : batch) Run(p.work);
}

}  // namespace engine::MainThread
