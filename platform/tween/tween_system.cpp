#include "platform/tween/tween_system.h"

#include <algorithm>
#include "platform/engine/component.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
uint64_t nextTweenId = 1;  // never reused, so a handle from an earlier world matches nothing

const Component* Who(const RefBase& owner) { return dynamic_cast<const Component*>(owner.GetObject()); }
}  // namespace

TweenSystem::~TweenSystem() { Clear(); }

TweenHandle TweenSystem::Add(Tween::Starter start, float duration, const RefBase& owner) {
  auto r = std::make_unique<Record>();
  r->id = nextTweenId++;
  r->start = std::move(start);
  r->owner = owner;
  r->duration = duration > 0 ? duration : 0;  // also NaN
  r->madeInFrame = Time::frameCount();
  r->status = std::make_shared<TweenStatus>();
  TweenHandle handle(r->id, r->status);
  tweens_.push_back(std::move(r));
  return handle;
}

void TweenSystem::Run(FrameSlot) {
  ++stepping_;
  // Tweens made by a callback during this step take their first step next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *tweens_[i];
    if (r.status->active) Advance(r);
  }
  --stepping_;
  Prune();
}

void TweenSystem::Advance(Record& r) {
  if (OwnerGone(r)) {
    End(r);
    return;
  }
  // Time counts from the clock as it read when the tween was made, as a
  // routine's wait does: the frame it was made in adds nothing.
  if (Time::frameCount() != r.madeInFrame) r.elapsed += r.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!r.started && r.delay > 0 && !ReachedEnd(r.elapsed, r.delay)) return;
  const double into = r.elapsed - r.delay;
  const bool done = r.duration <= 0 || ReachedEnd(into, r.duration);
  const float progress = done ? 1.0f : static_cast<float>(std::clamp(into / r.duration, 0.0, 1.0));
  if (!Apply(r, progress)) {
    End(r);
    return;
  }
  if (done) Finish(r);
}

bool TweenSystem::Apply(Record& r, float progress) {
  bool ok = false;
  World::Guard("tween", Who(r.owner), [&] {
    if (!r.started) {
      r.started = true;
      r.apply = r.start ? r.start() : nullptr;
    }
    if (r.apply) r.apply(Evaluate(r.ease, progress));
    ok = true;
  });
  return ok;
}

void TweenSystem::Finish(Record& r) {
  r.status->complete = true;
  auto callback = std::move(r.onComplete);
  const Component* who = Who(r.owner);
  End(r);
  if (callback) World::Guard("tween OnComplete", who, callback);
}

void TweenSystem::End(Record& r) {
  // The closures go with the record at the next prune: one of them may be
  // the code that is running now (a setter that kills its own tween).
  r.status->active = false;
}

void TweenSystem::Prune() {
  if (stepping_ > 0) return;
  std::erase_if(tweens_, [](const std::unique_ptr<Record>& r) { return !r->status->active; });
}

TweenSystem::Record* TweenSystem::Find(uint64_t id) {
  for (auto& r : tweens_) {
    if (r->id == id) return r->status->active ? r.get() : nullptr;
  }
  return nullptr;
}

void TweenSystem::SetEase(uint64_t id, Ease ease) {
  if (Record* r = Find(id)) r->ease = ease;
}

void TweenSystem::SetRealTime(uint64_t id, bool realTime) {
  if (Record* r = Find(id)) r->realTime = realTime;
}

void TweenSystem::SetDelay(uint64_t id, float seconds) {
  Record* r = Find(id);
  if (!r || r->started) return;
  // The time already counted stays counted, as if the delay had been set at the start.
  r->delay = seconds > 0 ? seconds : 0;
}

void TweenSystem::SetOnComplete(uint64_t id, std::function<void()> callback) {
  if (Record* r = Find(id)) r->onComplete = std::move(callback);
}

void TweenSystem::Complete(Record& r, bool complete) {
  if (!complete || OwnerGone(r) || !Apply(r, 1.0f)) {
    End(r);
    return;
  }
  Finish(r);
}

void TweenSystem::Kill(uint64_t id, bool complete) {
  Record* r = Find(id);
  if (!r) return;
  ++stepping_;
  Complete(*r, complete);
  --stepping_;
  Prune();
}

int TweenSystem::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  ++stepping_;
  const size_t count = tweens_.size();  // not the ones a completion callback makes
  for (size_t i = 0; i < count; ++i) {
    Record& r = *tweens_[i];
    if (!r.status->active || r.owner.GetObject() != target) continue;
    Complete(r, complete);
    ++killed;
  }
  --stepping_;
  Prune();
  return killed;
}

void TweenSystem::Clear() {
  for (auto& r : tweens_) End(*r);
  if (stepping_ == 0) tweens_.clear();
}

}  // namespace engine
