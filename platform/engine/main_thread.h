#pragma once
// Work that other threads hand to the main thread. The frame runs it at one
// fixed place (frame_order.h, step 1), in the order it was posted; work
// posted while it runs waits for the next frame. SDK stand-ins deliver their
// results this way.
#include <cstdint>
#include <functional>

namespace engine::MainThread {

using Channel = uint32_t;

// A channel of its own for each poster, so that what it posted can be dropped at once.
Channel OpenChannel();
// Any thread.
void Post(Channel channel, std::function<void()> work);
// Work that also runs while the app is suspended behind a full-screen ad
// (World::SetSuspended): what ends the suspension.
void PostLifecycle(Channel channel, std::function<void()> work);
// Forgets what `channel` posted and has not run yet.
void Drop(Channel channel);
void DropAll();
size_t PendingCount();

// By the world, on the main thread: runs what was posted before the call
// (only the lifecycle work when `lifecycleOnly`; the rest keeps its order).
// A throwing piece of work is logged and the others still run.
void RunPosted(bool lifecycleOnly);

}  // namespace engine::MainThread
