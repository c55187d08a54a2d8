#pragma once
// Seeded random source. Integer ranges exclude the top, float ranges include it.
// Tests inject their own source with Random::SetSource or reseed with InitState.
#include <cstdint>
#include <memory>
#include "platform/core/math.h"

namespace engine {

class RandomSource {
 public:
  static constexpr uint64_t kFirstSeed = 0x5eed;  // every run starts from it
  explicit RandomSource(uint64_t seed = kFirstSeed);
  void Seed(uint64_t seed);
  virtual ~RandomSource() = default;
  virtual uint32_t NextU32();
  float Value01();                         // [0, 1]
  int Range(int minInclusive, int maxExclusive);  // max <= min gives min
  float Range(float minInclusive, float maxInclusive);

 private:
  uint64_t state_[2];
};

namespace Random {
RandomSource& Source();
void SetSource(std::shared_ptr<RandomSource> source);  // null restores the default source
void InitState(uint64_t seed);
// The default source again, from its first seed: a run draws the same
// numbers whatever ran before it in the process.
void Reset();
inline int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
inline float Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
inline float Value() { return Source().Value01(); }
Vector3 InsideUnitSphere();
Vector2 InsideUnitCircle();
Vector3 OnUnitSphere();
Quaternion Rotation();
}  // namespace Random

}  // namespace engine
