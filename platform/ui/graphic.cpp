/*
 * Animates the renderer's alpha multiplier with at most one running coroutine, which adds up frame
 * time and writes the interpolated value.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/tween/ease.h"

namespace engine {

// Pure virtual, yet derived destructors still call it, so it needs a body.
Graphic::~Graphic() = default;

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (crossFade_) StopCoroutine(crossFade_);
  crossFade_ = {};
  if (duration <= 0 || !gameObject()->activeInHierarchy()) {
    crossFadeAlpha_ = alpha;
    return;
  }
  // Starts from the alpha reached so far, so replacing a half-done fade does not jump.
  crossFade_ = StartCoroutine(CrossFade(crossFadeAlpha_, alpha, duration, ignoreTimeScale));
}

Routine Graphic::CrossFade(float from, float to, float duration, bool realTime) {
  double elapsed = 0;
  while (true) {
    co_await NextFrame{};
    elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (ReachedEnd(elapsed, duration)) break;
    crossFadeAlpha_ = Interpolate(from, to, static_cast<float>(elapsed / duration));
  }
  crossFadeAlpha_ = to;
}

}  // namespace engine
