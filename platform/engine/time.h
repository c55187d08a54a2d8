#pragma once
// Game time (scaled) and real time. The world advances them once per frame;
// inside a fixed step, deltaTime() is the fixed delta, as in the engine.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float time() { return static_cast<float>(gameTime_); }
  static double timeAsDouble() { return gameTime_; }
  static float deltaTime() { return static_cast<float>(inFixedStep_ ? fixedDelta_ : delta_); }
  static float unscaledTime() { return static_cast<float>(realTime_); }
  static double unscaledTimeAsDouble() { return realTime_; }
  static float unscaledDeltaTime() { return static_cast<float>(realDelta_); }
  static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
  static float timeScale() { return static_cast<float>(timeScale_); }
  // Negative values are taken as 0.
  // From 0 to 100; NaN reads as 0, so game time never turns into NaN.
  static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? (scale < 100 ? scale : 100.0) : 0.0; }
  static float fixedDeltaTime() { return static_cast<float>(fixedDelta_); }
  static double fixedTime() { return fixedTime_; }
  static int64_t frameCount() { return frameCount_; }
  static bool inFixedTimeStep() { return inFixedStep_; }

 private:
  friend class World;
  static inline double gameTime_ = 0;
  static inline double delta_ = 0;
  static inline double realTime_ = 0;
  static inline double realDelta_ = 0;
  static inline double timeScale_ = 1;
  static inline double fixedDelta_ = 0.02;
  static inline double fixedTime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
