#pragma once
// The fast way through ParseJson: simdjson reads the text and the Value is
// built from its document. Text it does not take (malformed, nested deeper
// than the limit, numbers it cannot hold) gets nullopt, and goes to the
// careful reader in json.cpp, which finds and words the fault.
#include <cstddef>
#include <optional>
#include <string_view>
#include "platform/core/value.h"

namespace engine::detail {

// Containers deeper than this are refused: Value's destructor and the writer recurse per level.
constexpr size_t kMaxJsonDepth = 512;

std::optional<Value> ParseJsonFast(std::string_view text);
// The careful reader alone (json.cpp): the value, or JsonError with the fault's place.
Value ParseJsonCareful(std::string_view text);

}  // namespace engine::detail
