#pragma once
// How each kind of editor-visible field is read from and written to scene
// data. One codec per C++ field type; component and record descriptions
// (type_registry.h) pick them by the member's type, so scenes, templates,
// copies and plain-record files all share these rules.
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include "platform/core/math.h"
#include "platform/core/number_fit.h"
#include "platform/core/value.h"
#include "platform/engine/asset.h"
#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Component;

// One step of a reader's place in its data: `lead` and `text`, then
// "[index]", then "(label)" ("objects[2](Canvas)", ".speed", "[0]"). Kept as
// views and a number, since the place is read only when there is a fault:
// the views are literals, or keys and texts of the data being read.
struct PathPart {
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  std::string_view lead, text;
  size_t index = kNoIndex;
  std::string_view label;
  std::string Text() const;
};

// Given to codecs while reading; knows where in the file it is.
class FieldReader {
 public:
  using Resolver = Object* (*)(Object*);
  virtual ~FieldReader() = default;
  // Queues `target` to be pointed at the object named by `desc` once every
  // object of the file exists. `resolve` maps what is named to what the
  // handle holds: a scene object to itself or to its component of the
  // handle's type; a component to itself when it has that type; else null.
  virtual void Reference(RefBase* target, const Value& desc, Resolver resolve, std::string_view typeName) = 0;
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
  // The views must stay valid until the part is popped (see PathPart): a
  // string made for the call would not, so one does not compile.
  void Push(std::string_view lead, std::string_view text = {}) { path_.push_back({lead, text}); }
  template <class S>
    requires std::is_same_v<S, std::string>
  void Push(S&&, std::string_view = {}) = delete;
  void PushIndex(std::string_view text, size_t index) { path_.push_back({{}, text, index}); }
  void LabelLast(std::string_view label) { path_.back().label = label; }
  void Pop() { path_.pop_back(); }

 protected:
  std::vector<PathPart> path_;
};

// Given to codecs while writing; decides how a reference is written.
class FieldWriter {
 public:
  virtual ~FieldWriter() = default;
  virtual Value Reference(const Object* target) = 0;
};

template <class T>
struct Codec;  // static void Read(T&, const Value&, FieldReader&); static Value Write(const T&, FieldWriter&);

namespace detail {
// Resolver for a handle of type T (see FieldReader::Reference).
template <class T>
Object* ResolveAs(Object* named);
template <class T>
std::string_view RefTypeName();

struct PathScope {
  FieldReader& r;
  PathScope(FieldReader& reader, std::string_view lead, std::string_view text = {}) : r(reader) { r.Push(lead, text); }
  template <class S>
    requires std::is_same_v<S, std::string>  // a string made for the call: its view would dangle
  PathScope(FieldReader&, S&&, std::string_view = {}) = delete;
  PathScope(FieldReader& reader, size_t index) : r(reader) { r.PushIndex({}, index); }
  ~PathScope() { r.Pop(); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;
};

double ReadNumber(const Value& v, FieldReader& r);
std::string NumberText(const Value& v);  // a number as the file wrote it
float ReadFloatPart(const Value& v, size_t i, FieldReader& r);
}  // namespace detail

template <class T>
concept Arithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <>
struct Codec<bool> {
  static void Read(bool& out, const Value& v, FieldReader& r);
  static Value Write(const bool& v, FieldWriter&) { return Value(v); }
  static constexpr const char* Name() { return "bool"; }
};

template <Arithmetic T>
struct Codec<T> {
  static void Read(T& out, const Value& v, FieldReader& r) {
    const double d = detail::ReadNumber(v, r);
    if constexpr (std::is_integral_v<T>) {
      // An integer is taken exactly; a double only when it is whole and in range.
      if (v.IsInt() ? !std::in_range<T>(v.AsInt()) : !IsWhole(d) || !FitsIn<T>(d)) {
        r.Fail("expected a whole number, found " + detail::NumberText(v) + " (" + NumberProblem<T>(d) + ")");
      }
      out = v.IsInt() ? static_cast<T>(v.AsInt()) : static_cast<T>(d);
    } else {
      if (!FitsIn<T>(d)) r.Fail("number " + detail::NumberText(v) + " is " + NumberProblem<T>(d));
      out = static_cast<T>(d);
    }
  }
  static Value Write(const T& v, FieldWriter&) {
    if constexpr (std::is_integral_v<T>) return Value(static_cast<int64_t>(v));
    else if constexpr (std::is_same_v<T, float>) return Value(v);
    else return Value(static_cast<double>(v));
  }
  static constexpr const char* Name() { return std::is_integral_v<T> ? "int" : "float"; }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& out, const Value& v, FieldReader& r);
  static Value Write(const std::string& v, FieldWriter&) { return Value(v); }
  static constexpr const char* Name() { return "string"; }
};

// Raw data kept as written (a button's argument, for one).
template <>
struct Codec<Value> {
  static void Read(Value& out, const Value& v, FieldReader&) { out = v; }
  static Value Write(const Value& v, FieldWriter&) { return v; }
  static constexpr const char* Name() { return "value"; }
};

// Vectors, colours and rotations are arrays of numbers; a rotation is
// [x, y, z] in Euler degrees (or [x, y, z, w] as a quaternion).
template <>
struct Codec<Vector2> {
  static void Read(Vector2& out, const Value& v, FieldReader& r);
  static Value Write(const Vector2& v, FieldWriter&);
  static constexpr const char* Name() { return "Vector2"; }
};
template <>
struct Codec<Vector3> {
  static void Read(Vector3& out, const Value& v, FieldReader& r);
  static Value Write(const Vector3& v, FieldWriter&);
  static constexpr const char* Name() { return "Vector3"; }
};
template <>
struct Codec<Quaternion> {
  static void Read(Quaternion& out, const Value& v, FieldReader& r);
  static Value Write(const Quaternion& v, FieldWriter&);
  static constexpr const char* Name() { return "Quaternion"; }
};
template <>
struct Codec<Color> {
  static void Read(Color& out, const Value& v, FieldReader& r);
  static Value Write(const Color& v, FieldWriter&);
  static constexpr const char* Name() { return "Color"; }
};

// A box: {"center": [x, y, z], "size": [x, y, z]}; a missing member is zero.
template <>
struct Codec<Bounds> {
  static void Read(Bounds& out, const Value& v, FieldReader& r);
  static Value Write(const Bounds& v, FieldWriter& w);
  static constexpr const char* Name() { return "Bounds"; }
};

// Enumerations are stored as their number; any number of the underlying type is accepted.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& out, const Value& v, FieldReader& r) {
    std::underlying_type_t<T> n{};
    Codec<std::underlying_type_t<T>>::Read(n, v, r);
    out = static_cast<T>(n);
  }
  static Value Write(const T& v, FieldWriter&) { return Value(static_cast<int64_t>(v)); }
  static constexpr const char* Name() { return "enum"; }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& out, const Value& v, FieldReader& r) {
    if (!v.IsArray()) r.Fail("expected an array");
    // Sized before the elements are read, so references queued into them stay put.
    out.clear();
    out.resize(v.Size());
    for (size_t i = 0; i < v.Size(); ++i) {
      detail::PathScope scope(r, i);
      Codec<T>::Read(out[i], v[i], r);
    }
  }
  static Value Write(const std::vector<T>& v, FieldWriter& w) {
    Value a = Value::MakeArray();
    for (const T& e : v) a.Push(Codec<T>::Write(e, w));
    return a;
  }
  static constexpr const char* Name() { return "array"; }
};

// A handle field: null, or the path (or "#id") of an object in the same file,
// or "template:Name" for a template file.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& out, const Value& v, FieldReader& r) {
    out.Reset();
    if (v.IsNull()) return;
    r.Reference(&out, v, &detail::ResolveAs<T>, detail::RefTypeName<T>());
  }
  static Value Write(const Ref<T>& v, FieldWriter& w) { return w.Reference(v.get()); }
  static constexpr const char* Name() { return "reference"; }
};

template <class T>
struct Codec<AssetRef<T>> {
  static void Read(AssetRef<T>& out, const Value& v, FieldReader& r) {
    if (v.IsNull()) {
      out = {};
      return;
    }
    if (!v.IsString()) r.Fail("expected an asset name");
    out = AssetRef<T>(v.AsString());
  }
  static Value Write(const AssetRef<T>& v, FieldWriter&) {
    return v.empty() ? Value() : Value(v.name());
  }
  static constexpr const char* Name() { return "asset"; }
};

}  // namespace engine
