#pragma once
// Tweens: values eased from where they are when the tween starts to an end
// value over a duration, in the style of the common tweening package.
//
//   Tween::Fade(image, 0, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { Hide(); });
//   Tween::AnchorPos(panel, {0, -200}, 0.3f).SetUpdate(true);   // runs while paused
//
// Tweens advance in the tween step of the frame (frame_order.h). A tween of
// d seconds made when the clock reads t completes in the first frame whose
// clock reads t + d (t + delay + d with a delay), as a timed routine's wait
// resumes: at 60 frames a second, a 1-second tween made in frame N completes
// in frame N + 60. The start value is read on a tween's first step (after its
// delay). A tween whose target is destroyed ends silently.
#include <cstdint>
#include <functional>
#include <memory>
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
struct TweenStatus;

// Names one tween; copies name the same one. Stays valid after the tween
// ends (then IsActive is false); calls on an ended tween do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetEase(Ease ease);
  // True: real time, so it runs while the time scale is 0.
  TweenHandle& SetUpdate(bool realTime);
  // Seconds before it starts; only before its first step.
  TweenHandle& SetDelay(float seconds);
  // Replaces any earlier callback. Runs once, after the final value is applied.
  TweenHandle& OnComplete(std::function<void()> callback);
  // Stops it; with complete, first applies the end value and runs the callback.
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsComplete() const;
  uint64_t Id() const { return id_; }

 private:
  friend class TweenSystem;
  TweenHandle(uint64_t id, std::shared_ptr<const TweenStatus> status) : id_(id), status_(std::move(status)) {}
  uint64_t id_ = 0;
  std::shared_ptr<const TweenStatus> status_;
};

namespace Tween {
// Progress in [0, 1] (eased) to the value it stands for.
using Applier = std::function<void(float eased)>;
// Reads the start value when the tween starts and returns how to apply progress.
using Starter = std::function<Applier()>;

// The colour's alpha (not the cross-fade alpha).
TweenHandle Fade(Graphic* target, float endAlpha, float duration);
TweenHandle ColorTo(Graphic* target, Color end, float duration);
TweenHandle FillAmount(Image* target, float end, float duration);
TweenHandle AnchorPos(RectTransform* target, Vector2 end, float duration);
// Anything else, through a getter and a setter. With an owner, the tween
// ends silently once the owner is destroyed, and KillAll(owner) reaches it.
TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  const Object* owner = nullptr);
TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  const RefBase& owner);
// The general form the others are built on.
TweenHandle Custom(Starter start, float duration, const RefBase& owner);

// Kills the tweens whose target (or owner) is `target`; returns how many.
int KillAll(const Object* target, bool complete = false);
// Drops every tween of the current world without callbacks (tests).
void Reset();
}  // namespace Tween

}  // namespace engine
