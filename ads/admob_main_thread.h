#pragma once
// The primary ad SDK raises its callbacks on its own thread, and the game
// leaves the SDK's option to raise them on the main thread off. Every
// handler of the game still runs on the main thread: each callback is
// handed over here and runs at the next frame's hand-over, in the order the
// callbacks came. The start-up sequence queues its ad requests the same way.
// What is still queued when the SDK shuts down is dropped with it.
#include <functional>
#include <tuple>
#include <utility>

namespace game::AdmobMainThread {

// Any thread.
void Post(std::function<void()> work);

// A callback for the SDK that runs `handler` on the main thread with the
// arguments the SDK gave (copied).
template <class... Args, class Handler>
auto Deliver(Handler handler) {
  return [handler = std::move(handler)](const Args&... args) {
    Post([handler, values = std::make_tuple(args...)] { std::apply(handler, values); });
  };
}

}  // namespace game::AdmobMainThread
