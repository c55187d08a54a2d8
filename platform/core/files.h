#pragma once
// The user's persistent data folder and safe file writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace DataFolder {
// $XDG_DATA_HOME/citygame, else $HOME/.local/share/citygame, unless overridden.
std::string Path();
void SetPath(std::string path);  // --data-dir; empty restores the default
// Creates the folder (and its parents) when missing; false when that fails.
bool Ensure();
std::string File(std::string_view name);  // Path() + "/" + name
}  // namespace DataFolder

// Folder of the game's content (scenes, templates, settings); CITYGAME_CONTENT_DIR
// at build time, overridable for tests and runs.
namespace ContentFolder {
std::string Path();
void SetPath(std::string path);
std::string File(std::string_view relative);
}  // namespace ContentFolder

std::optional<std::string> ReadFile(const std::string& path);
// Writes to a temporary file in the same folder, flushes it and renames it over
// `path`, so readers see the old contents or the new, never half of them.
// Returns false (with the reason in `error`, if given) when any step fails.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr);
bool FileExists(const std::string& path);

}  // namespace engine
