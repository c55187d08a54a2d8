/*
 * Reads a mask from a number or an array of layer names; names gather in a local mask, and out is
 * assigned only after the loop.
 */
#include "platform/engine/layer_mask_field.h"

#include "platform/engine/layers.h"

namespace engine {

void Codec<LayerMaskField>::Read(LayerMaskField& out, const Value& v, FieldReader& r) {
  if (!v.IsArray()) {
    Codec<int>::Read(out.value, v, r);
    return;
  }
  int mask = 0;
  for (size_t i = 0; i < v.Size(); ++i) {
    detail::PathScope scope(r, i);
    if (!v[i].IsString()) r.Fail("expected a layer name");
    const int layer = LayerMask::NameToLayer(v[i].AsString());
    if (layer < 0) r.Fail("no layer is named '" + v[i].AsString() + "'");
    // With the built-in names, ["Water", "UI"] gives 16 | 32 = 48.
    mask |= 1 << layer;
  }
  out.value = mask;
}

}  // namespace engine
