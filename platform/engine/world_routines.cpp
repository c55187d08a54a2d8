// Timed routines and delayed calls.
#include <algorithm>
#include "platform/core/log.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world_impl.h"

namespace engine {

namespace detail {
// Runs work that is spread over frames: routines that suspend and resume, and methods called by
// name after a delay. A suspending routine notes its kind of wait and the current frame in its
// promise; RunRoutineStep later asks Due whether it is ready and resumes it, and RunInvokeStep
// does the like for scheduled calls. Stopping either kind marks its record, and the steps sweep
// the marked ones out of the lists, because code run by a step can start or stop others.
void SuspendTimed(RoutinePromiseBase& p, WaitKind kind, double seconds) {
  p.wait = kind;
  p.resumeAt = (kind == WaitKind::RealTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + seconds;
  p.suspendFrame = Time::frameCount();
}
void SuspendSimple(RoutinePromiseBase& p, WaitKind kind) {
  p.wait = kind;
  p.suspendFrame = Time::frameCount();
}
}  // namespace detail

namespace {
// Absorbs rounding in sums of doubles: a wait due at 0.1 + 0.2 = 0.30000000000000004 would miss a
// clock reading 0.3 and lose a frame.
constexpr double kTimeEpsilon = 1e-9;

void Finish(World::Impl& m, RoutineRecord& r) {
  if (r.handle) {
    auto& p = r.handle.promise();
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& e) {
        // The host may be gone by now, in which case the error is logged without a name.
        auto* host = static_cast<Component*>(r.host.GetObject());
        Log::Error(std::string("exception in a timed routine") + (host ? " on '" + host->name() + "'" : "") + ": " +
                       e.what(),
                   host ? host->name() : std::string());
      } catch (...) {
        Log::Error("unknown exception in a timed routine");
      }
    }
    r.handle.destroy();
    // Cleared so that a second Finish cannot destroy the coroutine again. The record itself stays
    // in the list, marked dead, until RunRoutineStep sweeps it.
    r.handle = {};
  }
  r.dead = true;
  m.routineById.erase(r.id);
}

void Resume(World::Impl& m, RoutineRecord& r) {
  // While this is set, StopRoutine just marks the record, since a coroutine must not be destroyed
  // while it runs; the test after resume() then finishes it.
  r.executing = true;
  r.handle.promise().wait = detail::WaitKind::None;
  r.handle.resume();
  r.executing = false;
  if (r.dead || r.handle.done()) Finish(m, r);
}

bool Due(World& w, RoutineRecord& r, bool endOfFrame) {
  auto& p = r.handle.promise();
  const int64_t frame = Time::frameCount();
  using detail::WaitKind;
  // The end-of-frame pass resumes nothing but EndOfFrame waits, and the other pass leaves those
  // alone.
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  switch (p.wait) {
    case WaitKind::GameTime:
      // The frame test makes even a wait of 0 seconds last a frame: suspended in frame 10, it is
      // due in frame 11 at the earliest.
      return frame > p.suspendFrame && Time::timeAsDouble() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::RealTime:
      return frame > p.suspendFrame && Time::unscaledTimeAsDouble() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::NextFrame:
      return frame > p.suspendFrame;
    case WaitKind::Until:
      if (frame <= p.suspendFrame) return false;
      try {
        return !p.until || p.until();
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in a routine's wait condition: ") + e.what());
        // A condition that throws ends its routine: RunRoutineStep sees the mark and finishes it.
        r.dead = true;
        return false;
      }
    case WaitKind::Routine:
      // No frame test here, so a routine can go on in the same step in which the one it waits for
      // ended.
      return !w.IsRoutineRunning(p.waitForId);
    case WaitKind::EndOfFrame:
    case WaitKind::None:
      return false;
  }
  return false;
}

// An inactive object ends its routines, while a component that is merely disabled does not. A
// routine with an owner also ends once that owner is gone.
bool HostAlive(const RoutineRecord& r) {
  auto* host = static_cast<Component*>(r.host.GetObject());
  if (!host) return false;
  if (!host->gameObject()->activeInHierarchy()) return false;
  const auto& p = r.handle.promise();
  if (p.hasOwner && !p.owner.GetObject()) return false;
  return true;
}
}  // namespace

RoutineHandle World::StartRoutine(Component* host, Routine routine) {
  if (!routine.Valid()) return {};
  if (!host || !host->gameObject()->activeInHierarchy()) {
    Log::Warning("a timed routine cannot start on an inactive object", host ? host->name() : std::string());
    return {};
  }
  Impl& m = *impl_;
  host->hostedTimed_ = true;
  auto rec = std::make_unique<RoutineRecord>();
  rec->id = m.nextRoutineId++;
  rec->handle = routine.Release();
  rec->host = RefBase(host);
  RoutineRecord& r = *rec;
  // Registered before its first run, so the routine can already be found and stopped by id during
  // it.
  m.routineById[r.id] = &r;
  m.routines.push_back(std::move(rec));
  const uint64_t id = r.id;
  // Runs up to the first suspension before returning; a routine that ends without suspending
  // yields a handle whose id is no longer running.
  Resume(m, r);
  return RoutineHandle(id);
}

void World::StopRoutine(uint64_t id) {
  Impl& m = *impl_;
  auto it = m.routineById.find(id);
  if (it == m.routineById.end()) return;
  RoutineRecord& r = *it->second;
  if (r.executing) {
    r.dead = true;  // freed once it suspends
    // Erased at once, so IsRoutineRunning says false even while the routine is still on its way to
    // its next suspension.
    m.routineById.erase(it);
    return;
  }
  Finish(m, r);
}

void World::StopRoutinesOf(const Component* host) {
  // The flag is set when a component first hosts a routine or a delayed call, which spares the
  // others the walk over the list.
  if (host && !host->hostedTimed_) return;
  Impl& m = *impl_;
  for (auto& r : m.routines) {
    if (!r->dead && r->host.GetObject() == host) StopRoutine(r->id);
  }
}

bool World::IsRoutineRunning(uint64_t id) const { return impl_->routineById.count(id) != 0; }

void RunRoutineStep(World& w, World::Impl& m, bool endOfFrame) {
  ++m.routineWalk;
  // Routines started during the walk wait for a later frame, so the walk stops at today's end.
  const size_t count = m.routines.size();
  for (size_t i = 0; i < count && i < m.routines.size(); ++i) {
    RoutineRecord& r = *m.routines[i];
    if (r.dead || r.executing) continue;
    if (!HostAlive(r)) {
      Finish(m, r);
      continue;
    }
    if (Due(w, r, endOfFrame) && !r.dead) Resume(m, r);
    else if (r.dead) Finish(m, r);
  }
  if (--m.routineWalk == 0) {
    // Swept when the outermost walk is over, as erasing earlier would shift the indexes in use. An
    // executing record stays, because Resume still refers to it.
    std::erase_if(m.routines, [](const std::unique_ptr<RoutineRecord>& r) { return r->dead && !r->executing; });
  }
}

// ---- Delayed calls ----

void World::ScheduleInvoke(Component* target, std::string_view method, double delay, double repeat) {
  if (!target) return;
  const MethodInfo* m = target->Type().FindMethod(method);
  if (!m) {
    Log::Error("cannot invoke " + target->Type().name + "." + std::string(method) +
                   ": no method of that name is callable by name",
               target->name());
    return;
  }
  target->hostedTimed_ = true;
  InvokeRecord rec;
  rec.target = RefBase(target);
  rec.method = std::string(method);
  // A negative delay counts as 0. The frame noted below still holds the call back until a later
  // frame.
  rec.due = Time::timeAsDouble() + std::max(0.0, delay);
  rec.repeat = repeat;
  rec.seq = impl_->nextInvokeSeq++;
  rec.frame = Time::frameCount();
  impl_->invokes.push_back(std::move(rec));
}

void World::CancelInvokes(const Component* target, std::optional<std::string_view> method) {
  if (target && !target->hostedTimed_) return;
  for (auto& r : impl_->invokes) {
    // Marked rather than erased, since a call made by RunInvokeStep may cancel others while that
    // step is going through them.
    if (r.target.GetObject() == target && (!method || r.method == *method)) r.cancelled = true;
  }
}

bool World::IsInvoking(const Component* target, std::optional<std::string_view> method) const {
  if (target && !target->hostedTimed_) return false;
  for (const auto& r : impl_->invokes) {
    if (!r.cancelled && r.target.GetObject() == target && (!method || r.method == *method)) return true;
  }
  return false;
}

void RunInvokeStep(World::Impl& m) {
  const double now = Time::timeAsDouble() + kTimeEpsilon;
  const int64_t frame = Time::frameCount();
  // Sequence numbers are kept instead of pointers: a called method may schedule more calls, and
  // the list can then move in memory.
  std::vector<uint64_t> due;
  for (const auto& r : m.invokes) {
    if (!r.cancelled && r.frame < frame && r.due <= now) due.push_back(r.seq);
  }
  if (due.empty()) {
    std::erase_if(m.invokes, [](const InvokeRecord& r) { return r.cancelled; });
    return;
  }
  // Order by due time, then by scheduling order.
  std::vector<std::pair<double, uint64_t>> order;
  for (const auto& r : m.invokes) {
    if (std::find(due.begin(), due.end(), r.seq) != due.end()) order.emplace_back(r.due, r.seq);
  }
  std::sort(order.begin(), order.end());
  for (const auto& [when, seq] : order) {
    auto it = std::find_if(m.invokes.begin(), m.invokes.end(), [seq = seq](const InvokeRecord& r) { return r.seq == seq; });
    // An earlier call of this same step may have cancelled this one.
    if (it == m.invokes.end() || it->cancelled) continue;
    auto* target = static_cast<Component*>(it->target.GetObject());
    if (!target) {
      it->cancelled = true;
      continue;
    }
    std::string method = it->method;
    if (it->repeat > 0) {
      // Counted from the due time, not from now, to keep the rhythm: due at 1.0 with a repeat of
      // 0.5 and run at 1.02, it is next due at 1.5. After a long frame it catches up by one call
      // per frame.
      it->due += it->repeat;
      it->frame = frame;
    } else {
      // Settled before the call, so a method that asks IsInvoking about itself no longer finds
      // this entry and can schedule itself anew.
      it->cancelled = true;
    }
    if (const MethodInfo* mi = target->Type().FindMethod(method)) {
      World::Guard(mi->name.c_str(), target, [&] { mi->call(*target, std::any{}); });
    }
  }
  std::erase_if(m.invokes, [](const InvokeRecord& r) { return r.cancelled; });
}

}  // namespace engine
