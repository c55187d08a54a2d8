#include <charconv>
#include <initializer_list>
#include <string>

#include "platform/core/math.h"

namespace engine {

std::string ToString(float f) {
  // Shortest text that reads back to the same float: "0.0015", not "0.00150000001".
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, result.ptr);
}

namespace {
// Built by appending: "(" + std::string&& trips a false -Wrestrict in GCC 12 at -O3.
std::string Tuple(std::initializer_list<float> parts) {
  std::string out = "(";
  bool first = true;
  for (float p : parts) {
    if (!first) out += ", ";
    out += ToString(p);
    first = false;
  }
  out += ')';
  return out;
}
}  // namespace

std::string ToString(Vector2 v) { return Tuple({v.x, v.y}); }

std::string ToString(Vector3 v) { return Tuple({v.x, v.y, v.z}); }

std::string ToString(Quaternion q) { return Tuple({q.x, q.y, q.z, q.w}); }

std::string ToString(Rect r) { return Tuple({r.x, r.y, r.width, r.height}); }

}  // namespace engine
