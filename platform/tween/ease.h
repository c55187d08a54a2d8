#pragma once
// Easing curves and the interpolation shared by tweens and UI cross-fades.
#include "platform/core/math.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
};

// Eased progress for linear progress t; t is clamped to [0, 1] and the ends
// map exactly to 0 and 1. Back curves overshoot in between.
float Evaluate(Ease ease, float t);

// Exact at both ends (a + (b - a) * t is not at t = 1).
inline float Interpolate(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

// True once `elapsed` seconds cover `duration`. Frame deltas are summed in
// floating point, so a whole number of frames may fall a hair short; the
// slack makes 60 frames of 1/60 s reach a 1 s duration.
inline bool ReachedEnd(double elapsed, double duration) { return elapsed + 1e-6 >= duration; }

}  // namespace engine
