/*
 * Turns configuration text into typed values, giving nullopt rather than a default or a partly
 * read value.
 */
#include "platform/analytics_sdk/config_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/ascii.h"
#include "platform/core/number_text.h"

namespace engine {

std::optional<bool> ParseConfigBool(std::string_view text) {
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<int64_t> ParseConfigLong(std::string_view text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes '-' only
  // Covers empty text and a lone "+", and refuses "++5".
  if (first == last || *first == '+') return std::nullopt;
  int64_t value = 0;
  const auto result = std::from_chars(first, last, value);
  // "12x" stops before the end and 9223372036854775808 is out of range; both give nullopt.
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

std::optional<double> ParseConfigDouble(std::string_view text) {
  const std::optional<double> value = ParseDoubleText(text);
  // Text that parses to an infinity or nan counts as no number.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace engine
