/*
 * Checks JSON values as they are read and turns the first fault into an AnimationContentError.
 * Callers name nested places with Scope objects, and the typed readers add the member they are on;
 * Fail joins this path with the file name. As Scope pops in its destructor, the path is right
 * again after a return or a throw. Optional readers fall back only when a member is absent: a
 * present one of the wrong kind still fails.
 */
#include "platform/animation/content_reader.h"

#include <algorithm>
#include <cmath>
#include "platform/core/number_text.h"

namespace engine {

namespace {
// Array hands out a reference, so its empty result needs an object that outlives the call.
const ValueArray& EmptyArray() {
  static const ValueArray empty;
  return empty;
}
}  // namespace

std::string ContentReader::Where() const {
  std::string out;
  for (const std::string& part : path_) {
    // Indices and labels attach without a dot: "layers", "[0]", "(Base)", "states" gives
    // "layers[0](Base).states".
    if (!out.empty() && part.front() != '[' && part.front() != '(') out += '.';
    out += part;
  }
  return out;
}

void ContentReader::Fail(const std::string& message) const {
  const std::string where = Where();
  throw AnimationContentError(file_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

const Value& ContentReader::Object(const Value& v, std::initializer_list<std::string_view> allowed) {
  if (!v.IsObject()) Fail(std::string("expected an object, not ") + Value::KindName(v.GetKind()));
  for (const auto& [key, member] : v.AsObject()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail("unknown member '" + key + "'");
  }
  return v;
}

const Value& ContentReader::Require(const Value& object, std::string_view key) {
  const Value* v = object.Find(key);
  if (!v) Fail("missing member '" + std::string(key) + "'");
  return *v;
}

std::string ContentReader::String(const Value& object, std::string_view key) {
  const Value& v = Require(object, key);
  // Opened after Require, so a missing member is reported at its object and a bad value at the
  // member itself.
  Scope s(*this, std::string(key));
  if (!v.IsString() || v.AsString().empty()) Fail("expected a non-empty text");
  return v.AsString();
}

std::string ContentReader::String(const Value& object, std::string_view key, std::string fallback) {
  return object.Find(key) ? String(object, key) : fallback;
}

bool ContentReader::Bool(const Value& object, std::string_view key, bool fallback) {
  const Value* v = object.Find(key);
  if (!v) return fallback;
  Scope s(*this, std::string(key));
  if (!v->IsBool()) Fail("expected true or false");
  return v->AsBool();
}

double ContentReader::Number(const Value& v, double min, double max) {
  if (!v.IsNumber()) Fail(std::string("expected a number, not ") + Value::KindName(v.GetKind()));
  const double d = v.AsDouble();
  if (!std::isfinite(d) || d < min || d > max) {
    // Bounds at the float limits are no real bounds: leave them out of the message.
    constexpr double kNoBound = 3e38;
    // With min 0 and max at the float limit, -2 gives "number -2 out of range (at least 0)".
    std::string range = max >= kNoBound ? (min <= -kNoBound ? "a finite number" : "at least " + ShortestText(min))
                                        : "[" + ShortestText(min) + ", " + ShortestText(max) + "]";
    Fail("number " + ShortestText(d) + " out of range (" + range + ")");
  }
  return d;
}

double ContentReader::Number(const Value& object, std::string_view key, double fallback, double min, double max) {
  const Value* v = object.Find(key);
  if (!v) return fallback;
  Scope s(*this, std::string(key));
  return Number(*v, min, max);
}

const ValueArray& ContentReader::Array(const Value& object, std::string_view key) {
  const Value* v = object.Find(key);
  if (!v) return EmptyArray();
  if (!v->IsArray()) {
    // Names the place just for this fault; a caller that walks the elements opens its own scopes.
    Scope s(*this, std::string(key));
    Fail("expected an array");
  }
  return v->AsArray();
}

}  // namespace engine
