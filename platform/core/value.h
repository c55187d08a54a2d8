#pragma once
// A JSON-shaped value: null, bool, integer, double, text, array, or object
// with its members in insertion order. Scene files, templates, the
// preference store and plain records all pass through it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>
#include "platform/core/value_arena.h"

namespace engine {

class Value;
// Containers of a parsed text share its arena (value_arena.h); those made in code use the heap.
using ValueArray = std::vector<Value, detail::ValueAllocator<Value>>;
using ValueMember = std::pair<std::string, Value>;
using ValueObject = std::vector<ValueMember, detail::ValueAllocator<ValueMember>>;

class Value {
 public:
  enum class Kind { Null, Bool, Int, Double, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(int64_t{i}) {}
  Value(int64_t i) : data_(i) {}
  Value(uint32_t i) : data_(int64_t{i}) {}
  Value(double d) : data_(d) {}
  // A float keeps its shortest decimal form: 0.0015f is stored as 0.0015.
  Value(float f);
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(ValueArray a) : data_(std::move(a)) {}
  Value(ValueObject o) : data_(std::move(o)) {}

  static Value MakeArray() { return Value(ValueArray{}); }
  static Value MakeObject() { return Value(ValueObject{}); }

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsDouble() const { return GetKind() == Kind::Double; }
  bool IsNumber() const { return IsInt() || IsDouble(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }
  static const char* KindName(Kind k);

  // Typed reads; each throws std::runtime_error naming the kinds when the value is of another kind.
  bool AsBool() const;
  int64_t AsInt() const;  // a double with no fraction also reads as an integer
  double AsDouble() const;  // an integer also reads as a double
  const std::string& AsString() const;
  const ValueArray& AsArray() const;
  ValueArray& AsArray();
  const ValueObject& AsObject() const;
  ValueObject& AsObject();

  // Arrays. Push on a null value makes it an array first.
  size_t Size() const;  // elements of an array or members of an object; 0 otherwise
  const Value& operator[](size_t i) const { return AsArray().at(i); }
  Value& Push(Value v);

  // Objects. Find returns null for a missing key or a non-object value.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Sets a member, replacing an existing one in place or appending a new one.
  // A null value becomes an object first.
  Value& Set(std::string_view key, Value v);
  bool Erase(std::string_view key);

  friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, ValueArray, ValueObject> data_;
};

}  // namespace engine
