#pragma once
// Numbers in script steps and in the options of a run: the whole word,
// nothing before or after it, finite, and within what the step can take.
// The parser checks every step with these, and the runner reads them the
// same way, so a number that passed the parser never overflows a cast.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include "platform/core/number_fit.h"
#include "platform/core/number_text.h"

namespace engine::script_numbers {

// Longer than any sensible run: about 11 days of the run's clock, and about
// 19 days of frames at 60 a second. A larger number is a slip of the keyboard.
inline constexpr double kMaxSeconds = 1e6;
inline constexpr long long kMaxFrames = 100'000'000;

namespace detail {
inline void Say(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}
inline std::string Quoted(std::string_view word) { return "'" + std::string(word) + "'"; }
}  // namespace detail

// A bound as a person writes it: "1000000", not "1e+06".
inline std::string BoundText(double d) {
  if (IsWhole(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  return ShortestText(d);
}

// A finite number ("1.5", "-2", "+7", "1e3"); nothing for anything else, with
// the reason in `why`.
inline std::optional<double> Number(std::string_view word, std::string* why = nullptr) {
  bool outOfRange = false;
  const std::optional<double> d = ParseDoubleText(word, &outOfRange);
  if (outOfRange) detail::Say(why, detail::Quoted(word) + " is too large a number");
  else if (!d) detail::Say(why, detail::Quoted(word) + " is not a number");
  else if (!std::isfinite(*d)) detail::Say(why, detail::Quoted(word) + " is not a finite number");
  else return d;
  return std::nullopt;
}

// A number from `min` to `max`.
inline std::optional<double> NumberIn(std::string_view word, double min, double max, std::string* why = nullptr) {
  const std::optional<double> d = Number(word, why);
  if (!d) return std::nullopt;
  if (*d < min) detail::Say(why, detail::Quoted(word) + " is less than " + BoundText(min));
  else if (*d > max) detail::Say(why, detail::Quoted(word) + " is more than " + BoundText(max));
  else return d;
  return std::nullopt;
}

// A number a float holds.
inline std::optional<double> Float(std::string_view word, std::string* why = nullptr) {
  const std::optional<double> d = Number(word, why);
  if (d && !FitsIn<float>(*d)) {
    detail::Say(why, detail::Quoted(word) + " is out of a float's range");
    return std::nullopt;
  }
  return d;
}

// A whole number such as "12", "-3" or "+7"; not "1.0" or "1e3".
inline std::optional<long long> WholeNumber(std::string_view word, std::string* why = nullptr) {
  const std::string_view written = word;
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  long long n = 0;
  const auto r = std::from_chars(word.data(), word.data() + word.size(), n);
  if (word.empty() || r.ptr != word.data() + word.size()) {
    detail::Say(why, detail::Quoted(written) + " is not a whole number");
  } else if (r.ec == std::errc::result_out_of_range) {
    detail::Say(why, detail::Quoted(written) + " is too large a number");
  } else if (r.ec != std::errc()) {
    detail::Say(why, detail::Quoted(written) + " is not a whole number");
  } else {
    return n;
  }
  return std::nullopt;
}

// A whole number from `min` to `max`.
inline std::optional<long long> WholeNumberIn(std::string_view word, long long min, long long max,
                                              std::string* why = nullptr) {
  const std::optional<long long> n = WholeNumber(word, why);
  if (!n) return std::nullopt;
  if (*n < min) detail::Say(why, detail::Quoted(word) + " is less than " + std::to_string(min));
  else if (*n > max) detail::Say(why, detail::Quoted(word) + " is more than " + std::to_string(max));
  else return n;
  return std::nullopt;
}

// What "set pref KEY VALUE" stores: an int for a whole number within 32
// bits, a float for another number, the text for anything that is no number.
// Nothing (with the reason) for a number that no float holds ("1e39", "nan").
using PrefValue = std::variant<int32_t, float, std::string>;
inline std::optional<PrefValue> PrefValueOf(std::string_view word, std::string* why = nullptr) {
  if (const std::optional<long long> whole = WholeNumber(word); whole && std::in_range<int32_t>(*whole)) {
    return PrefValue(static_cast<int32_t>(*whole));
  }
  bool outOfRange = false;
  if (!ParseDoubleText(word, &outOfRange) && !outOfRange) return PrefValue(std::string(word));
  const std::optional<double> d = Float(word, why);
  if (!d) return std::nullopt;
  return PrefValue(static_cast<float>(*d));
}

}  // namespace engine::script_numbers
