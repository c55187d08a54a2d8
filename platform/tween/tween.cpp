/*
 * Builds tweens as a pair of closures, one that reads the start value and one that applies
 * progress, and hands them to the current world's TweenSystem, which steps them. The typed helpers
 * go through Property to Custom, as Float does directly. The handle that comes back holds an id
 * and a shared status: its setters and Kill find the record by id, while IsActive and IsComplete
 * read the status alone.
 */
#include "platform/tween/tween.h"

#include "platform/core/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
// Can be null, so callers check it; Custom goes through World::System instead.
TweenSystem* System() { return World::Get().FindSystem<TweenSystem>(); }

// Runs `op` on the live tween's system; nothing for an ended or empty handle.
template <class F>
void WithSystem(const TweenHandle& h, F&& op) {
  if (!h.IsActive()) return;
  if (TweenSystem* s = System()) op(*s);
}

template <class T>
bool Present(const T* target, const char* what) {
  if (target) return true;
  Log::Error(std::string("Tween::") + what + ": no target");
  return false;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  WithSystem(*this, [&](TweenSystem& s) { s.SetEase(id_, ease); });
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  WithSystem(*this, [&](TweenSystem& s) { s.SetRealTime(id_, realTime); });
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  WithSystem(*this, [&](TweenSystem& s) { s.SetDelay(id_, seconds); });
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  WithSystem(*this, [&](TweenSystem& s) { s.SetOnComplete(id_, std::move(callback)); });
  return *this;
}

void TweenHandle::Kill(bool complete) {
  WithSystem(*this, [&](TweenSystem& s) { s.Kill(id_, complete); });
}

// The status is shared with the record, so it can still be read after the system has pruned the
// tween.
bool TweenHandle::IsActive() const { return status_ && status_->active; }
bool TweenHandle::IsComplete() const { return status_ && status_->complete; }

namespace Tween {

TweenHandle Custom(Starter start, float duration, const RefBase& owner) {
  if (!start) {
    Log::Error("Tween::Custom: no start function");
    // An empty handle is never active, so calls chained onto it do nothing.
    return {};
  }
  return World::Get().System<TweenSystem>().Add(std::move(start), duration, owner);
}

namespace {
// A tween of one property of `target`, from its value when the tween starts to `end`.
template <class T, class V, class Get, class Set>
TweenHandle Property(T* target, const char* what, V end, float duration, Get get, Set set) {
  if (!Present(target, what)) return {};
  // The reference is also passed as the tween's owner. The system ends a tween whose owner is gone
  // before running its closures, which is why they use *ref without a check.
  Ref<T> ref(target);
  return Custom(
      [ref, end, get, set]() -> Applier {
        // Runs on the first step, not when the tween is made: if alpha changes from 1 to 0.8
        // during a delay, a fade starts from 0.8.
        const V from = get(*ref);
        return [ref, from, end, set](float t) { set(*ref, Interpolate(from, end, t)); };
      },
      duration, ref);
}
}  // namespace

TweenHandle Fade(Graphic* target, float endAlpha, float duration) {
  return Property(
      target, "Fade", endAlpha, duration, [](const Graphic& g) { return g.color().a; },
      [](Graphic& g, float alpha) {
        // The colour is read afresh at every step and only alpha replaced, so a change to red,
        // green or blue made meanwhile is kept.
        Color c = g.color();
        c.a = alpha;
        g.SetColor(c);
      });
}

TweenHandle ColorTo(Graphic* target, Color end, float duration) {
  return Property(
      target, "ColorTo", end, duration, [](const Graphic& g) { return g.color(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

TweenHandle FillAmount(Image* target, float end, float duration) {
  return Property(
      target, "FillAmount", end, duration, [](const Image& i) { return i.fillAmount(); },
      [](Image& i, float f) { i.SetFillAmount(f); });
}

TweenHandle AnchorPos(RectTransform* target, Vector2 end, float duration) {
  return Property(
      target, "AnchorPos", end, duration, [](const RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  const RefBase& owner) {
  if (!getter || !setter) {
    Log::Error("Tween::Float: needs a getter and a setter");
    return {};
  }
  return Custom(
      [getter = std::move(getter), setter = std::move(setter), end]() -> Applier {
        const float from = getter();
        // From 4 to 10, eased progress 0.5 passes 7. Back curves pass values beyond the two ends,
        // so a setter must cope with those.
        return [setter, from, end](float t) { setter(Interpolate(from, end, t)); };
      },
      duration, owner);
}

TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  const Object* owner) {
  return Float(std::move(getter), std::move(setter), end, duration, RefBase(owner));
}

int KillAll(const Object* target, bool complete) {
  TweenSystem* s = System();
  return s ? s->KillAll(target, complete) : 0;
}

void Reset() {
  // Clear marks the tweens inactive but not complete, so handles still held report both as false.
  if (TweenSystem* s = System()) s->Clear();
}

}  // namespace Tween
}  // namespace engine
