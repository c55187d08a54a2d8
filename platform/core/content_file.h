#pragma once
// Optional content tables (audio.json, render.json): a file that is not
// there means "nothing listed"; one that cannot be read or parsed is logged
// and counts as empty, so a broken table never stops a run.
#include <optional>
#include <string>
#include "platform/core/value.h"

namespace engine {

// The parsed file; nullopt when it is missing (silently) or broken (logged
// as "<who>: cannot read/parse path:line:column: why").
std::optional<Value> ReadContentTable(const std::string& path, const std::string& who);

}  // namespace engine
