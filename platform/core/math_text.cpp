#include <charconv>
#include <string>

#include "platform/core/math.h"

namespace engine {

std::string ToString(float f) {
  // Shortest text that reads back to the same float: "0.0015", not "0.00150000001".
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, result.ptr);
}

std::string ToString(Vector2 v) { return "(" + ToString(v.x) + ", " + ToString(v.y) + ")"; }

std::string ToString(Vector3 v) { return "(" + ToString(v.x) + ", " + ToString(v.y) + ", " + ToString(v.z) + ")"; }

std::string ToString(Quaternion q) {
  return "(" + ToString(q.x) + ", " + ToString(q.y) + ", " + ToString(q.z) + ", " + ToString(q.w) + ")";
}

}  // namespace engine
