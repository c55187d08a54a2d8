#pragma once
// Build and run settings: addresses, ad identifiers, stand-in SDK switches.
// Loaded from content/settings.json, then overridden by --set key=value.
// Keys are dotted text ("links.store_page"); values are text.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Settings {
// Loads a flat or nested JSON object; nested keys are joined with '.'.
// Returns false and logs an error naming the file when it cannot be read or parsed.
bool LoadFile(const std::string& path);
void Set(std::string key, std::string value);
void Clear();
std::optional<std::string> Find(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool GetBool(std::string_view key, bool fallback);
// A finite number; anything else reads as `fallback`.
double GetDouble(std::string_view key, double fallback);
// A number from `min` to `max`. A value that is not one is logged (once per
// key and value, naming both) and reads as `fallback`.
double GetDouble(std::string_view key, double fallback, double min, double max);
// Whether a settings file loaded since the last Clear has `key`, or some
// code asked for it since then (set or not): a key that is neither is most
// likely a typing slip.
bool IsKnown(std::string_view key);
}  // namespace Settings

}  // namespace engine
