#pragma once
// Numbers in script steps: the whole word, nothing before or after it.
// The parser checks them with these, and the runner reads them the same way.
#include <charconv>
#include <optional>
#include <string_view>
#include "platform/core/number_text.h"

namespace engine::script_numbers {

inline std::optional<double> Number(std::string_view word) { return ParseDoubleText(word); }

// A whole number such as "12", "-3" or "+7"; not "1.0" or "1e3".
inline std::optional<long long> WholeNumber(std::string_view word) {
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  long long n = 0;
  const auto r = std::from_chars(word.data(), word.data() + word.size(), n);
  if (r.ec != std::errc() || r.ptr != word.data() + word.size() || word.empty()) return std::nullopt;
  return n;
}

}  // namespace engine::script_numbers
