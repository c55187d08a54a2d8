#pragma once
// Deterministic hostile input for property tests: values at the edges of
// what numbers hold, values of the wrong kind, malformed references, and
// byte-level damage, drawn from a seeded generator so a failure repeats.
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include "platform/core/value.h"

namespace testing_support {

// How many cases a property test tries: CITYGAME_PROPERTY_RUNS times `base`
// (1 when unset), so CI stays within seconds and a longer hunt is one
// variable away.
int PropertyRuns(int base);

class HostileInput {
 public:
  explicit HostileInput(uint64_t seed) : rng_(seed) {}

  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(from.size())];
  }

  // A value a scene or template file should never hold in that place.
  engine::Value AnyValue();
  // A value of the same kind as `like` that a file could well hold, at the
  // edges of what the reader takes: -1, 0, huge indices, other paths.
  engine::Value Plausible(const engine::Value& like);
  // Changes one part of `doc`, somewhere in its tree: mostly to a plausible
  // value of the same kind, else to any value, removed, or repeated.
  void Mutate(engine::Value& doc);
  // A script of a few steps, most of them well formed, with edge values.
  std::string Script();
  // Damages text byte by byte: flips, inserts, cuts.
  void Damage(std::string& text);
  // A word a script step might be given.
  std::string Word();
  // Random bytes, leaning towards the ones that matter to text formats.
  std::string Bytes(size_t maxLength);

 private:
  std::mt19937_64 rng_;
};

}  // namespace testing_support
