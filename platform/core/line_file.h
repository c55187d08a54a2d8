#pragma once
// Files of records, one per line, only ever appended to (the analytics
// events file). A reader sees whole lines only: a record is written whole or
// not at all, and a line cut short (a full disk, a killed process) is never
// taken for a record, nor glued to the next one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Appends `line` and its '\n'. Writers take turns (a file lock), so lines of
// several processes never interleave. A torn last line left by an earlier
// writer is cut off first (`tornBytes` says how much, if given); a write that
// fails leaves the file as it was. False, with the reason in `error`, when
// the line could not be written.
bool AppendWholeLine(const std::string& path, std::string_view line, std::string* error = nullptr,
                     size_t* tornBytes = nullptr);

// The file's whole lines, without their '\n'; a last line without one is
// still being written or was torn, and is left out. Nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> ReadWholeLines(const std::string& path);

}  // namespace engine
