#pragma once
// The user's persistent data folder and safe file writes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace DataFolder {
// $XDG_DATA_HOME/citygame, else $HOME/.local/share/citygame, unless overridden.
std::string Path();
void SetPath(std::string path);  // --data-dir; empty restores the default
// Creates the folder (and its parents) when missing; false when that fails.
bool Ensure();
std::string File(std::string_view name);  // Path() + "/" + name
// The path of a file that a setting names inside the folder: a relative name
// ("events.jsonl", "logs/events.jsonl") that cannot lead out of it. Nothing,
// with the reason in `why`, for an absolute name, a ".." part or an empty part.
std::optional<std::string> FileNamed(std::string_view name, std::string* why = nullptr);
}  // namespace DataFolder

// Folder of the game's content (scenes, templates, settings); CITYGAME_CONTENT_DIR
// at build time, overridable for tests and runs.
namespace ContentFolder {
std::string Path();
void SetPath(std::string path);
std::string File(std::string_view relative);
}  // namespace ContentFolder

// More than any file of the game holds; a larger one is a mistake or hostile.
inline constexpr size_t kMaxFileBytes = size_t{256} << 20;

// The whole of a regular file of at most `maxBytes`. Nothing, with the reason
// in `error` (if given), for a missing or unreadable file, for anything that
// is not a regular file (a folder, a device, a pipe: never read without end
// or waited on) and for a larger file.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr,
                                    size_t maxBytes = kMaxFileBytes);
// Writes to a temporary file in the same folder ("<path>.tmp-<pid>-<n>"),
// flushes it and renames it over `path`, so readers see the old contents or
// the new, never half of them. Returns false (with the reason in `error`, if
// given) when any step fails.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr);
// Removes the temporary files that writes in `folder` left when their process
// was killed: those of processes that are gone, and this process's own (call
// it before this process writes there). Returns the names removed.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder);
bool FileExists(const std::string& path);

}  // namespace engine
