/*
 * Clamps, blends, wraps and steps floats, and rounds them to ints. Angles are in degrees:
 * DeltaAngle uses Repeat to find the short way round, and the angle versions of blending, stepping
 * and damping apply that difference to the start value. Their results can therefore lie outside 0
 * to 360.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/math.h"

namespace engine::Mathf {

namespace {
// Float-to-int casts out of range are undefined; saturate instead, NaN gives 0.
int SaturatingInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}
}  // namespace

float Clamp(float value, float min, float max) {
  // NaN fails both comparisons and is returned unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  // The negated test also catches a NaN length.
  if (!(length > 0.0f)) return 0.0f;
  // Floor rounds down for negatives too, so Repeat(-30, 360) is -30 + 360 = 330.
  float r = t - std::floor(t / length) * length;
  // Rounding can land a hair outside [0, length); fold it back in.
  if (r < 0.0f) r += length;
  if (r >= length) r = 0.0f;
  return r;
}

float PingPong(float t, float length) {
  const float r = Repeat(t, length * 2.0f);
  // PingPong(5, 3) wraps at 6, so r is 5 and the result is 3 - 2 = 1.
  return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the caller's own target comes back: 350 towards 10 with a step of 30 gives 10,
  // not 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, and the Epsilon term keeps a minimum for values
  // near zero.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

int FloorToInt(float f) { return SaturatingInt(std::floor(static_cast<double>(f))); }

int CeilToInt(float f) { return SaturatingInt(std::ceil(static_cast<double>(f))); }

int RoundToInt(float f) {
  // Spelled out rather than left to the FPU rounding mode.
  const double v = f;
  const double lower = std::floor(v);
  const double frac = v - lower;
  double rounded = lower;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  return SaturatingInt(rounded);
}

}  // namespace engine::Mathf
