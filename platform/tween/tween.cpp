#include "platform/tween/tween.h"

#include "platform/core/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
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

bool TweenHandle::IsActive() const { return status_ && status_->active; }
bool TweenHandle::IsComplete() const { return status_ && status_->complete; }

namespace Tween {

TweenHandle Custom(Starter start, float duration, const RefBase& owner) {
  if (!start) {
    Log::Error("Tween::Custom: no start function");
    return {};
  }
  return World::Get().System<TweenSystem>().Add(std::move(start), duration, owner);
}

TweenHandle Fade(Graphic* target, float endAlpha, float duration) {
  if (!Present(target, "Fade")) return {};
  Ref<Graphic> g(target);
  return Custom(
      [g, endAlpha]() -> Applier {
        const float from = g->color().a;
        return [g, from, endAlpha](float t) {
          Color c = g->color();
          c.a = Interpolate(from, endAlpha, t);
          g->SetColor(c);
        };
      },
      duration, g);
}

TweenHandle ColorTo(Graphic* target, Color end, float duration) {
  if (!Present(target, "ColorTo")) return {};
  Ref<Graphic> g(target);
  return Custom(
      [g, end]() -> Applier {
        const Color from = g->color();
        return [g, from, end](float t) { g->SetColor(Interpolate(from, end, t)); };
      },
      duration, g);
}

TweenHandle FillAmount(Image* target, float end, float duration) {
  if (!Present(target, "FillAmount")) return {};
  Ref<Image> image(target);
  return Custom(
      [image, end]() -> Applier {
        const float from = image->fillAmount();
        return [image, from, end](float t) { image->SetFillAmount(Interpolate(from, end, t)); };
      },
      duration, image);
}

TweenHandle AnchorPos(RectTransform* target, Vector2 end, float duration) {
  if (!Present(target, "AnchorPos")) return {};
  Ref<RectTransform> rect(target);
  return Custom(
      [rect, end]() -> Applier {
        const Vector2 from = rect->anchoredPosition();
        return [rect, from, end](float t) { rect->SetAnchoredPosition(Interpolate(from, end, t)); };
      },
      duration, rect);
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
  if (TweenSystem* s = System()) s->Clear();
}

}  // namespace Tween
}  // namespace engine
