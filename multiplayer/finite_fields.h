#pragma once
// Scene numbers that must be finite: one that is not (a NaN, or an infinity
// from a huge literal) goes back to its default with a warning, so the bots
// never place objects at points that are not numbers.
#include <cmath>
#include <initializer_list>
#include "platform/core/math.h"
#include "platform/engine/object.h"

namespace game {

struct FiniteField {
  const char* name;
  float* value;
  float fallback;
};

void KeepFinite(std::initializer_list<FiniteField> fields, const engine::Object* context);

inline bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace game
