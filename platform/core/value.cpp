/*
 * Holds a JSON-like value in a variant and reads it back by kind. The As readers throw on a
 * mismatch, except that numbers convert where they can, while Find, Size and Erase answer null, 0
 * or false. Push and Set first turn a null value into an array or object. Objects are member lists
 * searched from the front, so a lookup takes time in proportion to their size.
 */
#include "platform/core/value.h"

#include <stdexcept>

#include "platform/core/number_text.h"

namespace engine {
namespace {

// Being noreturn, this lets the readers end in a call to it without a return statement after it.
[[noreturn]] void ThrowKind(Value::Kind expected, Value::Kind found) {
  throw std::runtime_error(std::string("expected ") + Value::KindName(expected) + ", found " +
                           Value::KindName(found));
}

// 2^63 is exactly representable; every double below it (and at or above
// -2^63) converts to int64 without overflow.
constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

// Going through the shortest text stores 0.1f as 0.1 rather than 0.10000000149011612.
Value::Value(float f) : data_(FloatAsShortestDouble(f)) {}

const char* Value::KindName(Kind k) {
  switch (k) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "unknown";
}

bool Value::AsBool() const {
  if (const bool* b = std::get_if<bool>(&data_)) return *b;
  ThrowKind(Kind::Bool, GetKind());
}

int64_t Value::AsInt() const {
  if (const int64_t* i = std::get_if<int64_t>(&data_)) return *i;
  // The range test must come first, because casting an out-of-range double is undefined. 3.0 reads
  // as 3, while 3.5 casts to 3, compares unequal and throws.
  if (const double* d = std::get_if<double>(&data_)) {
    // NaN fails both comparisons, so it lands in the error below.
    if (*d >= -kTwoTo63 && *d < kTwoTo63 && static_cast<double>(static_cast<int64_t>(*d)) == *d) {
      return static_cast<int64_t>(*d);
    }
    throw std::runtime_error("expected int, found double " + ShortestText(*d) + " (not a whole number in range)");
  }
  ThrowKind(Kind::Int, GetKind());
}

double Value::AsDouble() const {
  if (const double* d = std::get_if<double>(&data_)) return *d;
  // Integers beyond 2^53 in size may be rounded here.
  if (const int64_t* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
  ThrowKind(Kind::Double, GetKind());
}

const std::string& Value::AsString() const {
  if (const std::string* s = std::get_if<std::string>(&data_)) return *s;
  ThrowKind(Kind::String, GetKind());
}

const ValueArray& Value::AsArray() const {
  if (const ValueArray* a = std::get_if<ValueArray>(&data_)) return *a;
  ThrowKind(Kind::Array, GetKind());
}

ValueArray& Value::AsArray() {
  if (ValueArray* a = std::get_if<ValueArray>(&data_)) return *a;
  ThrowKind(Kind::Array, GetKind());
}

const ValueObject& Value::AsObject() const {
  if (const ValueObject* o = std::get_if<ValueObject>(&data_)) return *o;
  ThrowKind(Kind::Object, GetKind());
}

ValueObject& Value::AsObject() {
  if (ValueObject* o = std::get_if<ValueObject>(&data_)) return *o;
  ThrowKind(Kind::Object, GetKind());
}

size_t Value::Size() const {
  if (const ValueArray* a = std::get_if<ValueArray>(&data_)) return a->size();
  if (const ValueObject* o = std::get_if<ValueObject>(&data_)) return o->size();
  // Strings also count as 0, not as their length.
  return 0;
}

Value& Value::Push(Value v) {
  // The switch to an array has to precede AsArray, which throws on null. Any other kind that is
  // not an array still throws.
  if (IsNull()) data_ = ValueArray{};
  ValueArray& array = AsArray();
  array.push_back(std::move(v));
  return array.back();
}

const Value* Value::Find(std::string_view key) const {
  const ValueObject* object = std::get_if<ValueObject>(&data_);
  // A value that is not an object looks the same to the caller as a missing key.
  if (!object) return nullptr;
  for (const ValueMember& member : *object) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) {
  // Casting const away is allowed because this overload runs on a non-const object.
  return const_cast<Value*>(static_cast<const Value&>(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value v) {
  if (IsNull()) data_ = ValueObject{};
  ValueObject& object = AsObject();
  for (ValueMember& member : object) {
    if (member.first == key) {
      // Replacing in place keeps the key's position and avoids a second member with the same key.
      member.second = std::move(v);
      return member.second;
    }
  }
  object.emplace_back(std::string(key), std::move(v));
  return object.back().second;
}

bool Value::Erase(std::string_view key) {
  ValueObject* object = std::get_if<ValueObject>(&data_);
  if (!object) return false;
  for (auto it = object->begin(); it != object->end(); ++it) {
    if (it->first == key) {
      // Erasing invalidates the loop's iterator, so the function returns at once, having removed
      // the first match.
      object->erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace engine
