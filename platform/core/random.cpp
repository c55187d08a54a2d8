// xoroshiro128+ seeded through splitmix64: small, fast, and the same stream
// for the same seed on every platform.
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
  uint64_t s = seed;
  state_[0] = SplitMix64(s);
  state_[1] = SplitMix64(s);
  // An all-zero state would stick at zero forever.
  if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;
}

uint32_t RandomSource::NextU32() {
  const uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = RotateLeft(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = RotateLeft(s1, 37);
  // The high bits are the strong ones in xoroshiro128+.
  return static_cast<uint32_t>(result >> 32);
}

float RandomSource::Value01() {
  // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 makes both ends reachable.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift with rejection of the short tail, so every value is equally likely.
  // A real generator almost never retries; the cap only stops a stuck test source hanging.
  uint64_t m = uint64_t{NextU32()} * span;
  if (static_cast<uint32_t>(m) < span) {
    const uint32_t threshold = (0u - span) % span;
    for (int tries = 0; tries < 64 && static_cast<uint32_t>(m) < threshold; ++tries) {
      m = uint64_t{NextU32()} * span;
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  const float t = Value01();
  // Weighted sum rather than min + (max - min) * t: no overflow on huge spans, exact at both ends.
  const float v = minInclusive * (1.0f - t) + maxInclusive * t;
  return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

namespace Random {

namespace {
// Used from the main thread only, so neither the default source nor the
// override needs a lock. Worker threads keep their own RandomSource.
RandomSource& DefaultSource() {
  static RandomSource source;
  return source;
}
std::shared_ptr<RandomSource>& Override() {
  static std::shared_ptr<RandomSource> source;
  return source;
}
}  // namespace

RandomSource& Source() { return Override() ? *Override() : DefaultSource(); }

void SetSource(std::shared_ptr<RandomSource> source) { Override() = std::move(source); }

void InitState(uint64_t seed) { Source().Seed(seed); }

void Reset() {
  Override().reset();
  DefaultSource().Seed(RandomSource::kFirstSeed);
}

Vector3 OnUnitSphere() {
  // Uniform height and longitude give a uniform point on the sphere, with no rejection loop.
  const float z = Range(-1.0f, 1.0f);
  const float phi = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

Vector3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector2 InsideUnitCircle() {
  const float phi = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(Value());
  return {r * std::cos(phi), r * std::sin(phi)};
}

Quaternion Rotation() {
  // Uniform over all rotations (Shoemake's method).
  const float u1 = Value();
  const float a = Range(0.0f, 2.0f * Mathf::PI);
  const float b = Range(0.0f, 2.0f * Mathf::PI);
  const float s1 = std::sqrt(1.0f - u1), s2 = std::sqrt(u1);
  return Quaternion(s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)).Normalized();
}

}  // namespace Random

}  // namespace engine
