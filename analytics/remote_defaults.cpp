/*
 * Turns the table of defaults into the map handed to the SDK, one entry at a time. Text goes in
 * untouched; other types are trimmed, then Convert parses them into a typed default or gives
 * nothing. A rejected entry is passed over and the loop goes on, so one bad row does not cost the
 * others.
 */
#include "analytics/remote_defaults.h"

#include <optional>
#include <string_view>

#include "platform/analytics_sdk/config_text.h"
#include "platform/core/log.h"

namespace game {
namespace {

using ValueType = FirebaseManager::DefaultValue::ValueType;

// Unlike std::isspace, this does not depend on the locale and accepts negative char values.
bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text, not a copy, so that text must outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<RemoteDefault> Convert(ValueType type, std::string_view text) {
  switch (type) {
    case ValueType::Bool:
      // The condition tests whether parsing worked, not what it gave, so a parsed false or 0 still
      // becomes a default.
      if (auto b = ParseConfigBool(text)) return RemoteDefault(*b);
      break;
    case ValueType::Long:
      if (auto l = ParseConfigLong(text)) return RemoteDefault(*l);
      break;
    case ValueType::Double:
      if (auto d = ParseConfigDouble(text)) return RemoteDefault(*d);
      break;
    case ValueType::String: return RemoteDefault(std::string(text));
  }
  return std::nullopt;
}

const char* TypeName(ValueType type) {
  switch (type) {
    case ValueType::String: return "String";
    case ValueType::Bool: return "Bool";
    case ValueType::Long: return "Long";
    case ValueType::Double: return "Double";
  }
  return "?";
}

}  // namespace

RemoteDefaults BuildRemoteDefaults(const std::vector<FirebaseManager::DefaultValue>& table) {
  RemoteDefaults defaults;
  for (const FirebaseManager::DefaultValue& entry : table) {
    const auto number = static_cast<int32_t>(entry.Type);
    // This comes before the key check, so an entry of unknown type is passed over silently even
    // when its key is empty.
    if (number < 0 || number > 3) continue;
    if (entry.Key.empty()) {
      Log::Warning("Remote Config Default Value without a key skipped");
      continue;
    }
    if (entry.Type == ValueType::String) {
      defaults.insert_or_assign(entry.Key, RemoteDefault(entry.Value));
      continue;
    }
    const std::string_view text = Trim(entry.Value);
    if (text.empty()) {
      Log::Warning("Remote Config Default Value for " + entry.Key + " is Empty");
      continue;
    }
    // A default that does not read as its type is skipped, not thrown: the
    // chain runs on the SDK's worker and must go on to the fetch.
    if (std::optional<RemoteDefault> value = Convert(entry.Type, text)) {
      // A repeated key replaces the earlier value only if it converts: a Long "5" followed by a
      // Long "x" for the same key leaves 5.
      defaults.insert_or_assign(entry.Key, std::move(*value));
    } else {
      Log::Warning("Remote Config Default Value for " + entry.Key + " is not a valid " + TypeName(entry.Type) + ": '" +
                   entry.Value + "'");
    }
  }
  return defaults;
}

}  // namespace game
