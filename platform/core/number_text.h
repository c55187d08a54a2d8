#pragma once
// Shortest round-trip text for numbers, shared by the JSON writer, settings
// and Value(float), so a number reads the same wherever it is printed.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shortest text that parses back to exactly `d` ("0.1", "2", "1e+300").
// NaN and infinities give "nan", "inf", "-inf".
std::string ShortestText(double d);
// The double whose shortest text equals the float's shortest text, so
// 0.0015f becomes 0.0015 rather than 0.001500000013038516.
double FloatAsShortestDouble(float f);
// The whole of `text` as a number; nullopt for anything else (no spaces, no
// trailing text). "nan" and "inf" read as themselves; a number too large for
// a double is nullopt with `outOfRange` (if given) set.
std::optional<double> ParseDoubleText(std::string_view text, bool* outOfRange = nullptr);

}  // namespace engine
