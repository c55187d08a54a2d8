// The critically damped spring behind Mathf::SmoothDamp and Vector3::SmoothDamp.
// Both share one template so the float and vector forms cannot drift apart.
#include <algorithm>

#include "platform/core/math.h"

namespace engine {

namespace {
float DotOf(float a, float b) { return a * b; }
float DotOf(Vector3 a, Vector3 b) { return Vector3::Dot(a, b); }
float ClampLength(float v, float maxLength) { return Mathf::Clamp(v, -maxLength, maxLength); }
Vector3 ClampLength(Vector3 v, float maxLength) { return Vector3::ClampMagnitude(v, maxLength); }

template <typename T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap fit of exp(-x), good over the range a frame step covers.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const T originalTarget = target;
  const T change = ClampLength(current - target, std::max(0.0f, maxSpeed) * smoothTime);
  target = current - change;

  const T temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  T output = target + (change + temp) * decay;

  // Never pass the target: land on it and stop.
  if (DotOf(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = T{};
  }
  return output;
}
}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
