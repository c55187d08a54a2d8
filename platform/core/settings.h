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
// A number a setting must hold: from `min` to `max`, and whole when asked.
struct NumberRule {
  double min;
  double max;
  bool whole = false;
};
// The value of `key` when it reads as a number that keeps `rule`. Nothing
// when the key is not set; nothing also when its value breaks the rule, and
// then `fault` (when given) gets the warning for it, FaultText's words with
// `used` as what is read instead. The one reading of a number every
// setting goes through; the callers decide how often a fault is logged.
std::optional<double> FindNumber(std::string_view key, NumberRule rule, std::string_view used, std::string* fault);
// How a setting whose value does not read is reported:
// "setting KEY is 'VALUE'; expected WANTED; using USED".
std::string FaultText(std::string_view key, std::string_view value, std::string_view wanted, std::string_view used);
// Whether a settings file loaded since the last Clear has `key`, or some
// code asked for it since then (set or not): a key that is neither is most
// likely a typing slip.
bool IsKnown(std::string_view key);
}  // namespace Settings

}  // namespace engine
