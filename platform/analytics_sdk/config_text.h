#pragma once
// How the remote-configuration service reads its text values as typed
// values. Strict: the whole text must fit, with no surrounding blanks.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// "true" or "false" in any letter case.
std::optional<bool> ParseConfigBool(std::string_view text);
// A decimal 64-bit signed integer with an optional sign ("-5", "+7", "60").
std::optional<int64_t> ParseConfigLong(std::string_view text);
// A decimal number ("2.5", "-1e3", ".5"); no "nan" or "inf".
std::optional<double> ParseConfigDouble(std::string_view text);

}  // namespace engine
