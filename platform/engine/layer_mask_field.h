#pragma once
// A set of layers as an editor-visible field (what a cast is to see). Scene
// data gives it as a list of layer names, ["Cover", "Vehicle"], or as the
// mask's number; it is written back as the number. A name that no layer has
// is refused with the file and the place, never read as no layer.
#include <initializer_list>
#include "platform/engine/field_codec.h"

namespace engine {

struct LayerMaskField {
  int value = 0;  // bit i: layer i
  constexpr LayerMaskField() = default;
  constexpr explicit LayerMaskField(int mask) : value(mask) {}
  // The mask of the given layer numbers (0 to 31).
  static constexpr LayerMaskField OfLayers(std::initializer_list<int> layers) {
    int mask = 0;
    for (int l : layers) mask |= 1 << l;
    return LayerMaskField(mask);
  }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  constexpr operator int() const { return value; }
};

template <>
struct Codec<LayerMaskField> {
  static void Read(LayerMaskField& out, const Value& v, FieldReader& r);
  static Value Write(const LayerMaskField& v, FieldWriter&) { return Value(static_cast<int64_t>(v.value)); }
  static constexpr const char* Name() { return "layer mask"; }
};

}  // namespace engine
