/*
 * Formats a float by working on its decimal digits as characters, so that rounding, carrying and
 * grouping add no binary error.
 */
#include "onfoot/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

std::string FormatN2(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest decimal that reads back as `value`, without an exponent.
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, result.ptr);
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  // Pads to three digits so that the rounding digit `fraction[2]` exists: "5" becomes "500".
  fraction.resize(std::max<size_t>(fraction.size(), 3), '0');
  std::string digits = whole + fraction.substr(0, 2);
  if (fraction[2] >= '5') {
    // Carries through nines: 9.996 has digits "999", which turn to "000" and get a 1 in front,
    // giving 10.00.
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
  }
  whole = digits.substr(0, digits.size() - 2);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  // A value such as -0.001 rounds to zero and loses its sign.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + grouped + "." + digits.substr(digits.size() - 2);
}

}  // namespace game
