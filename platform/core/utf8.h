#pragma once
// Well-formed UTF-8, as the JSON reader demands it: no stray bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the well-formed character starting at `text[i]`, or 0 when the
// bytes there are not one.
size_t Utf8CharLength(std::string_view text, size_t i);
bool IsUtf8(std::string_view text);

}  // namespace engine
