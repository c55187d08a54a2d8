#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning
// Routine that suspends with co_await on one of the waits below:
//
//   Routine Briefing::Hide() {
//     co_await WaitForSeconds(3);   // game time: stands still at time scale 0
//     panel->SetActive(false);
//   }
//   StartCoroutine(Hide());
//
// Waits resume in the routine step of the frame (see frame_order.h), never in
// the frame they were entered.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include "platform/engine/object.h"

namespace engine {

class Component;

namespace detail {
enum class WaitKind { None, GameTime, RealTime, NextFrame, Until, Routine, EndOfFrame };

struct RoutineState;  // scheduler record, defined in routine.cpp

struct RoutinePromiseBase {
  RefBase owner;  // the component whose member function this is, if any
  bool hasOwner = false;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;
  int64_t suspendFrame = 0;
  std::function<bool()> until;
  uint64_t waitForId = 0;
  std::exception_ptr error;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type : detail::RoutinePromiseBase {
    promise_type() = default;
    // Member-function routines remember their object so that they end with it.
    template <class Self, class... Args>
      requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
    promise_type(Self& self, Args&&...) {
      owner = RefBase(static_cast<const Object*>(&self));
      hasOwner = true;
    }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Names one started routine; stays valid (and reads as not running) after it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  uint64_t id_ = 0;
};

namespace detail {
template <WaitKind K>
struct TimedWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
void SuspendTimed(RoutinePromiseBase& p, WaitKind kind, double seconds);
void SuspendSimple(RoutinePromiseBase& p, WaitKind kind);
template <WaitKind K>
void TimedWait<K>::await_suspend(Routine::Handle h) const noexcept {
  SuspendTimed(h.promise(), K, seconds);
}
}  // namespace detail

// Game seconds (scaled time).
inline detail::TimedWait<detail::WaitKind::GameTime> WaitForSeconds(double seconds) { return {seconds}; }
// Real seconds: runs on while the time scale is 0.
inline detail::TimedWait<detail::WaitKind::RealTime> WaitForSecondsRealtime(double seconds) { return {seconds}; }

// Resumes in the routine step of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::SuspendSimple(h.promise(), detail::WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the late step.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::SuspendSimple(h.promise(), detail::WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resumes in the first routine step (from the next frame on) where the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().until = std::move(condition);
    detail::SuspendSimple(h.promise(), detail::WaitKind::Until);
  }
  void await_resume() const noexcept {}
};

// Waits for another started routine to end (at once if it already has).
struct WaitForRoutine {
  RoutineHandle other;
  bool await_ready() const noexcept { return !other.IsRunning(); }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitForId = other.Id();
    detail::SuspendSimple(h.promise(), detail::WaitKind::Routine);
  }
  void await_resume() const noexcept {}
};
inline WaitForRoutine operator co_await(RoutineHandle h) { return {h}; }

}  // namespace engine
