/*
 * Reads scene data into C++ fields and writes it back for the codecs that are not templates:
 * flags, text, vectors, rotations, colours and boxes. Each Read checks the kind or length of the
 * value first and calls the reader's Fail, which does not return, so the code after a check relies
 * on the shape it tested. Values made of several numbers go through ReadFloatPart, and boxes reuse
 * the Vector3 codec for both of their parts.
 */
#include "platform/engine/field_codec.h"

#include "platform/core/number_text.h"

namespace engine {

std::string PathPart::Text() const {
  std::string out;
  // The 8 spare characters cover both pairs of brackets and an index of up to four digits; a
  // longer index only makes the string grow.
  out.reserve(lead.size() + text.size() + label.size() + 8);
  out += lead;
  out += text;
  if (index != kNoIndex) {
    out += '[';
    out += std::to_string(index);
    out += ']';
  }
  if (!label.empty()) {
    out += '(';
    out += label;
    out += ')';
  }
  return out;
}

namespace detail {
double ReadNumber(const Value& v, FieldReader& r) {
  if (!v.IsNumber()) r.Fail(std::string("expected a number, found ") + Value::KindName(v.GetKind()));
  return v.AsDouble();
}

// Integers skip the double, which would round large ones: 9007199254740993 would show as
// 9007199254740992 in a fault message.
std::string NumberText(const Value& v) { return v.IsInt() ? std::to_string(v.AsInt()) : ShortestText(v.AsDouble()); }

float ReadFloatPart(const Value& v, size_t i, FieldReader& r) {
  const Value& part = v[i];
  // Nearly every part is a number that fits: its place is needed only for a fault.
  if (part.IsNumber()) {
    const double d = part.AsDouble();
    if (FitsIn<float>(d)) return static_cast<float>(d);
  }
  // Reached only by a part that is no number or does not fit a float. Codec<float>::Read repeats
  // both tests, so it ends in Fail, now with the index on the path.
  PathScope scope(r, i);
  float f = 0;
  Codec<float>::Read(f, part, r);
  return f;
}

namespace {
void ExpectArray(const Value& v, size_t minSize, size_t maxSize, FieldReader& r, const char* what) {
  // The kind is tested before the size. Callers index up to minSize without a further check, and
  // must test Size() themselves for an optional last element.
  if (!v.IsArray() || v.Size() < minSize || v.Size() > maxSize) {
    r.Fail(std::string("expected ") + what);
  }
}
}  // namespace
}  // namespace detail

void Codec<bool>::Read(bool& out, const Value& v, FieldReader& r) {
  if (!v.IsBool()) r.Fail("expected true or false");
  out = v.AsBool();
}

void Codec<std::string>::Read(std::string& out, const Value& v, FieldReader& r) {
  if (!v.IsString()) r.Fail("expected text");
  out = v.AsString();
}

void Codec<Vector2>::Read(Vector2& out, const Value& v, FieldReader& r) {
  detail::ExpectArray(v, 2, 2, r, "[x, y]");
  out = {detail::ReadFloatPart(v, 0, r), detail::ReadFloatPart(v, 1, r)};
}
Value Codec<Vector2>::Write(const Vector2& v, FieldWriter&) { return Value(ValueArray{Value(v.x), Value(v.y)}); }

void Codec<Vector3>::Read(Vector3& out, const Value& v, FieldReader& r) {
  detail::ExpectArray(v, 3, 3, r, "[x, y, z]");
  out = {detail::ReadFloatPart(v, 0, r), detail::ReadFloatPart(v, 1, r), detail::ReadFloatPart(v, 2, r)};
}
Value Codec<Vector3>::Write(const Vector3& v, FieldWriter&) {
  return Value(ValueArray{Value(v.x), Value(v.y), Value(v.z)});
}

void Codec<Quaternion>::Read(Quaternion& out, const Value& v, FieldReader& r) {
  detail::ExpectArray(v, 3, 4, r, "[x, y, z] in degrees or a quaternion [x, y, z, w]");
  // The length alone picks the form: [0, 90, 0] is a turn in degrees, while [0, 0, 0, 2] is a
  // quaternion and is scaled to (0, 0, 0, 1).
  if (v.Size() == 3) {
    out = Quaternion::Euler(detail::ReadFloatPart(v, 0, r), detail::ReadFloatPart(v, 1, r),
                            detail::ReadFloatPart(v, 2, r));
  } else {
    out = Quaternion(detail::ReadFloatPart(v, 0, r), detail::ReadFloatPart(v, 1, r), detail::ReadFloatPart(v, 2, r),
                     detail::ReadFloatPart(v, 3, r))
              .Normalized();
  }
}
// Four numbers, so reading them back takes the quaternion branch and needs no conversion through
// Euler angles.
Value Codec<Quaternion>::Write(const Quaternion& q, FieldWriter&) {
  return Value(ValueArray{Value(q.x), Value(q.y), Value(q.z), Value(q.w)});
}

void Codec<Color>::Read(Color& out, const Value& v, FieldReader& r) {
  detail::ExpectArray(v, 3, 4, r, "[r, g, b] or [r, g, b, a]");
  out = Color(detail::ReadFloatPart(v, 0, r), detail::ReadFloatPart(v, 1, r), detail::ReadFloatPart(v, 2, r),
              v.Size() == 4 ? detail::ReadFloatPart(v, 3, r) : 1.0f);
}
Value Codec<Color>::Write(const Color& c, FieldWriter&) {
  return Value(ValueArray{Value(c.r), Value(c.g), Value(c.b), Value(c.a)});
}

void Codec<Bounds>::Read(Bounds& out, const Value& v, FieldReader& r) {
  if (!v.IsObject()) r.Fail("expected {\"center\": [x, y, z], \"size\": [x, y, z]}");
  Vector3 center, size;
  // Goes through the keys present instead of looking up the two known ones, so a misspelt "centre"
  // fails rather than leaving the centre at zero.
  for (const auto& [key, part] : v.AsObject()) {
    detail::PathScope scope(r, ".", key);
    if (key == "center") Codec<Vector3>::Read(center, part, r);
    else if (key == "size") Codec<Vector3>::Read(size, part, r);
    else r.Fail("unknown key '" + key + "'");
  }
  out = Bounds(center, size);
}
Value Codec<Bounds>::Write(const Bounds& b, FieldWriter& w) {
  Value out = Value::MakeObject();
  out.Set("center", Codec<Vector3>::Write(b.center, w));
  out.Set("size", Codec<Vector3>::Write(b.Size(), w));
  return out;
}

}  // namespace engine
