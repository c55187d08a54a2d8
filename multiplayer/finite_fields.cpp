/*
 * Writes the fallback through the pointer of each field that is NaN or infinite, with one warning
 * apiece, and leaves finite values alone.
 */
#include "multiplayer/finite_fields.h"

#include <cmath>
#include "platform/core/math.h"
#include "platform/engine/debug.h"

namespace game {

void KeepFinite(std::initializer_list<FiniteField> fields, const engine::Object* context) {
  for (const FiniteField& f : fields) {
    if (std::isfinite(*f.value)) continue;
    engine::Debug::LogWarning(std::string(f.name) + " is not a finite number; using " + engine::ToString(f.fallback),
                              context);
    *f.value = f.fallback;
  }
}

}  // namespace game
