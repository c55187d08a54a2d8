#include "platform/core/number_text.h"

#include <charconv>
#include <system_error>

namespace engine {

std::string ShortestText(double d) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, result.ptr);
}

double FloatAsShortestDouble(float f) {
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
  double d = 0.0;
  auto read = std::from_chars(buffer, written.ptr, d);
  // to_chars writes "nan"/"inf" for non-finite floats, which from_chars
  // also reads; fall back to a plain widening if it ever does not.
  if (read.ec != std::errc() || read.ptr != written.ptr) return static_cast<double>(f);
  return d;
}

std::optional<double> ParseDoubleText(std::string_view text, bool* outOfRange) {
  if (outOfRange) *outOfRange = false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') {  // from_chars rejects a leading '+'
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  double d = 0.0;
  auto result = std::from_chars(first, last, d);
  if (result.ptr != last || text.empty()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range && outOfRange) *outOfRange = true;
  if (result.ec != std::errc()) return std::nullopt;
  return d;
}

}  // namespace engine
