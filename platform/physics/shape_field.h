#pragma once
// A collider field that the physics world hears being written: it reads and
// is written like a plain T (`box->size = {2, 1, 2}`, `float r = ball->radius`),
// and every write counts in Writes(). A step then looks at the colliders'
// fields only when something was written since the last one, instead of
// comparing every collider of the city every step.
#include <cstdint>
#include <string_view>
#include "platform/engine/field_codec.h"

namespace engine {

namespace detail {
inline uint64_t shapeFieldWrites = 0;  // main thread only, as all scene objects
}  // namespace detail

template <class T>
class ShapeField {
 public:
  ShapeField() = default;
  ShapeField(const T& v) : value_(v) {}  // NOLINT: reads as the plain value
  ShapeField(const ShapeField&) = default;
  ShapeField& operator=(const T& v) {
    value_ = v;
    ++detail::shapeFieldWrites;
    return *this;
  }
  ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
  operator const T&() const { return value_; }  // NOLINT: reads as the plain value
  const T& get() const { return value_; }
  // Writes to any shape field since the process started.
  static uint64_t Writes() { return detail::shapeFieldWrites; }

 private:
  T value_{};
};

template <class T>
struct Codec<ShapeField<T>> {
  static void Read(ShapeField<T>& out, const Value& v, FieldReader& r) {
    T value = out.get();
    Codec<T>::Read(value, v, r);
    out = value;
  }
  static Value Write(const ShapeField<T>& v, FieldWriter& w) { return Codec<T>::Write(v.get(), w); }
  static constexpr auto Name() { return Codec<T>::Name(); }
};

}  // namespace engine
