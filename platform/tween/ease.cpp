/*
 * Maps linear progress to eased progress with one closed formula per curve. Evaluate settles both
 * ends and NaN first, so the formulas see only values strictly between 0 and 1.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;         // the usual overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness that meet at height 1: the first ends at 7.5625 * (1 /
// 2.75)^2 = 1, and the next dips to 0.75 before returning to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  const float pi = Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    // Goes below zero at first: t = 0.5 gives about -0.088. OutBack is this curve mirrored, giving
    // about 1.088 there.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
  }
  // Reached only by a value outside the enumerators, which is treated as linear.
  return t;
}

}  // namespace engine
