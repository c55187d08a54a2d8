#pragma once
// An SDK event: handlers added from any thread, raised by the stand-in on
// the thread its SDK raises events on. A handler may add handlers or raise
// other events; it runs outside the event's lock. A handler that throws is
// logged and the others still run.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include "platform/core/log.h"

namespace engine {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  void Add(Handler handler) {
    if (!handler) return;
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Clear() {
    std::vector<Handler> gone;
    std::lock_guard<std::mutex> lock(mutex_);
    gone.swap(handlers_);
  }
  bool HasHandlers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !handlers_.empty();
  }
  // For the stand-in.
  void Raise(const Args&... args) const {
    std::vector<Handler> handlers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handlers = handlers_;
    }
    for (const Handler& h : handlers) {
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("an SDK event handler failed: ") + e.what());
      } catch (...) {
        Log::Error("an SDK event handler failed");
      }
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace engine
