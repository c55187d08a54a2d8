#pragma once
// Plain records to JSON text and back, through their descriptions: fields in
// declaration order, floats in their shortest form (0.0015, not
// 0.0015000000474974513).
#include <string>
#include <string_view>
#include "platform/core/json.h"
#include "platform/engine/type_registry.h"

namespace engine {

namespace detail {
// Writes references as null: a record file never points into a scene.
class PlainWriter final : public FieldWriter {
 public:
  Value Reference(const Object*) override { return Value(); }
};
// Reads a record; a reference, or any fault, is a JsonError naming the field.
class PlainReader final : public FieldReader {
 public:
  void Reference(RefBase*, const Value&, Resolver, std::string_view) override { Fail("references cannot be read here"); }
  [[noreturn]] void Fail(const std::string& message) override;
};
}  // namespace detail

namespace JsonUtility {
template <DescribedRecord T>
std::string ToJson(const T& record, bool pretty = false) {
  detail::PlainWriter w;
  return DumpJson(Codec<T>::Write(record, w), pretty ? 2 : -1);
}

// Throws JsonError for malformed text or a field that does not fit.
template <DescribedRecord T>
T FromJson(std::string_view text) {
  T out{};
  detail::PlainReader r;
  Codec<T>::Read(out, ParseJson(text), r);
  return out;
}
}  // namespace JsonUtility

}  // namespace engine
