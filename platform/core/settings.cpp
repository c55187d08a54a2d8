/*
 * Keeps one process-wide table of text values under dotted keys and reads them back as text,
 * booleans or numbers. A file is read, parsed and flattened before the lock is taken, then merged
 * over the table, so the latest load or Set wins for a key. The typed readers go through Find,
 * which copies the value out under the lock, and they parse the copy after the lock is released.
 * The mutex is not recursive, so code holding it must not call another function here that locks.
 */
#include "platform/core/settings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include "platform/core/ascii.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/number_fit.h"
#include "platform/core/number_text.h"

namespace engine {
namespace {

using SettingsMap = std::map<std::string, std::string, std::less<>>;

// SDK worker threads read settings, so every access takes the lock.
struct SettingsState {
  std::mutex mutex;
  // The transparent std::less<> lets a string_view be looked up without building a string.
  SettingsMap values;
  std::set<std::string, std::less<>> known;     // the keys of the files loaded, and those asked for
  std::set<std::string, std::less<>> reported;  // the faults of numbers already logged
};

SettingsState& State() {
  // A local static is constructed once on first use, even when several threads arrive together.
  static SettingsState state;
  return state;
}

std::string ScalarText(const Value& v) {
  switch (v.GetKind()) {
    // A JSON null becomes empty text, so the key still counts as set and GetString returns ""
    // rather than its fallback.
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return v.AsBool() ? "true" : "false";
    case Value::Kind::Int: return std::to_string(v.AsInt());
    case Value::Kind::Double: return ShortestText(v.AsDouble());
    case Value::Kind::String: return v.AsString();
    // A list stays whole, as its JSON text, for the reader to parse.
    case Value::Kind::Array: return DumpJson(v);
    case Value::Kind::Object: break;
  }
  return {};
}

void Flatten(const Value& object, const std::string& prefix, SettingsMap& out) {
  for (const ValueMember& member : object.AsObject()) {
    // {"a": {"b": 1}} yields the key "a.b" with the text "1". An empty object yields no key, and
    // when a nested and a dotted spelling give the same key, the later one wins.
    std::string key = prefix.empty() ? member.first : prefix + "." + member.first;
    if (member.second.IsObject()) {
      Flatten(member.second, key, out);
    } else {
      out.insert_or_assign(std::move(key), ScalarText(member.second));
    }
  }
}

}  // namespace

namespace Settings {

bool LoadFile(const std::string& path) {
  std::string why;
  const std::optional<std::string> text = ReadFile(path, &why);
  if (!text) {
    Log::Error("Settings: cannot read " + path + " (" + why + ")");
    return false;
  }
  // Flatten into a side map first so a bad file changes nothing.
  SettingsMap loaded;
  try {
    const Value root = ParseJson(*text);
    if (!root.IsObject()) {
      Log::Error("Settings: " + path + " must hold a JSON object, found " + Value::KindName(root.GetKind()));
      return false;
    }
    Flatten(root, {}, loaded);
  } catch (const JsonError& e) {
    Log::Error("Settings: cannot parse " + path + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) +
               ": " + e.what());
    return false;
  }
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  for (auto& [key, value] : loaded) {
    // The key is copied here because the next line still needs it, while the value can be moved
    // out of the side map.
    state.known.insert(key);
    state.values.insert_or_assign(key, std::move(value));
  }
  return true;
}

void Set(std::string key, std::string value) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // The key is not added to `known`, so IsKnown can still tell an override that no loaded file has
  // and no code has asked for.
  state.values.insert_or_assign(std::move(key), std::move(value));
}

void Clear() {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.values.clear();
  state.known.clear();
  // Forgetting the reported faults lets the same bad value be logged again after a Clear.
  state.reported.clear();
}

bool IsKnown(std::string_view key) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.known.find(key) != state.known.end();
}

std::optional<std::string> Find(std::string_view key) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // A key is noted even when it has no value. Looking first avoids building a string on repeated
  // reads.
  if (state.known.find(key) == state.known.end()) state.known.emplace(key);
  auto it = state.values.find(key);
  if (it == state.values.end()) return std::nullopt;
  // This returns a copy, because a reference could be changed by another thread once the lock is
  // gone.
  return it->second;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  std::optional<std::string> value = Find(key);
  return value ? std::move(*value) : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
  const std::optional<std::string> value = Find(key);
  if (!value) return fallback;
  for (const char* yes : {"true", "1", "yes"}) {
    if (EqualsIgnoreCase(*value, yes)) return true;
  }
  for (const char* no : {"false", "0", "no"}) {
    if (EqualsIgnoreCase(*value, no)) return false;
  }
  // Text in neither list, such as "on", gives the fallback without a log entry.
  return fallback;
}

std::string FaultText(std::string_view key, std::string_view value, std::string_view wanted, std::string_view used) {
  return "setting " + std::string(key) + " is '" + std::string(value) + "'; expected " + std::string(wanted) +
         "; using " + std::string(used);
}

std::optional<double> FindNumber(std::string_view key, NumberRule rule, std::string_view used, std::string* fault) {
  const std::optional<std::string> value = Find(key);
  if (!value) return std::nullopt;
  const std::optional<double> number = ParseDoubleText(*value);
  // NaN fails the range; infinity is out of any finite one.
  if (number && std::isfinite(*number) && (!rule.whole || IsWhole(*number)) && *number >= rule.min &&
      *number <= rule.max) {
    return number;
  }
  // `fault` is written only here, so a caller that passes an empty string can tell a broken rule
  // from a key that is not set.
  if (fault) {
    *fault = FaultText(key, *value,
                       std::string(rule.whole ? "a whole number" : "a number") + " from " + ShortestText(rule.min) +
                           " to " + ShortestText(rule.max),
                       used);
  }
  return std::nullopt;
}

double GetDouble(std::string_view key, double fallback) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The rule spans every finite double, and the null `fault` keeps a bad value silent.
  return FindNumber(key, {-kLargest, kLargest}, {}, nullptr).value_or(fallback);
}

double GetDouble(std::string_view key, double fallback, double min, double max) {
  std::string fault;
  // Only the stored value is held to `min` and `max`; the fallback is returned as given.
  if (const std::optional<double> number = FindNumber(key, {min, max}, ShortestText(fallback), &fault)) return *number;
  if (fault.empty()) return fallback;
  SettingsState& state = State();
  {
    // The fault names the key and the value: each pair is reported once.
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.reported.insert(fault).second) return fallback;
  }
  // Logging happens after the lock is released, so a log handler that reads settings would not
  // deadlock.
  Log::Warning(fault);
  return fallback;
}

}  // namespace Settings
}  // namespace engine
