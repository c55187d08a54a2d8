#pragma once
// Whether a number read from outside (a file, a script, an option, a
// setting) fits the type it is going into. Casting a double that does not
// fit into an int or a float is undefined behaviour, so every such cast is
// checked with these first.
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {

// Finite and without a fraction.
inline bool IsWhole(double d) { return std::isfinite(d) && std::trunc(d) == d; }

// True when `static_cast<T>(d)` is defined: finite, and for an integer type
// the truncated value lies within its range (a fraction is not refused here).
template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
bool FitsIn(double d) {
  if (!std::isfinite(d)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max());
  } else {
    const double t = std::trunc(d);
    // The bounds are powers of two, so they are exact as doubles.
    if constexpr (std::is_signed_v<T>) {
      const double low = static_cast<double>(std::numeric_limits<T>::min());
      return t >= low && t < -low;
    } else {
      return t >= 0 && t < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    }
  }
}

// What is wrong with `d` as a value of T, in words ("" when it fits).
template <class T>
std::string NumberProblem(double d) {
  if (std::isnan(d)) return "not a number";
  if (std::isinf(d)) return "not a finite number";
  if constexpr (std::is_integral_v<T>) {
    if (!FitsIn<T>(d)) {
      return "out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
             std::to_string(std::numeric_limits<T>::max()) + ")";
    }
    if (!IsWhole(d)) return "not a whole number";
  } else if (!FitsIn<T>(d)) {
    return "out of a float's range";
  }
  return {};
}

}  // namespace engine
