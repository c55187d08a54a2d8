/*
 * Reads a remote value as a scalar or a list and puts any failure into the result. Scalars go
 * through ReadScalar, which calls the SDK's own conversion and turns a thrown standard exception
 * into error text. Lists are cut by SplitConfigList, and ReadList then parses the pieces of the
 * bool and number lists. Strings and string lists need no parsing, so they report ok whenever they
 * return.
 */
#include "analytics/remote_reads.h"

#include <exception>
#include <optional>

#include "platform/analytics_sdk/config_text.h"

namespace game {
namespace {

using engine::RemoteConfig;
using engine::RemoteConfigValue;

template <class T>
RemoteReading<T> ReadScalar(const RemoteConfig& config, std::string_view key, T (RemoteConfigValue::*read)() const) {
  RemoteReading<T> out;
  try {
    out.value = (config.GetValue(key).*read)();
    // Reached only if neither the lookup nor the conversion threw; otherwise value keeps its empty
    // state and ok stays false.
    out.ok = true;
  } catch (const std::exception& e) {
    out.error = e.what();
  }
  return out;
}

template <class T>
RemoteReading<std::vector<T>> ReadList(const RemoteConfig& config, std::string_view key,
                                       std::optional<T> (*parse)(std::string_view), const char* kind) {
  RemoteReading<std::vector<T>> out;
  // Each piece is a copy, so nothing points into the value's text once this line is done.
  const std::vector<std::string> pieces = SplitConfigList(config.GetValue(key).StringValue());
  std::vector<T> values;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::optional<T> value = parse(pieces[i]);
    if (!value) {
      // Pieces are counted from 0: "1;2;x" read as integers fails with "piece 2 'x' is not a
      // 64-bit integer". The numbers already parsed sit in the local list and are dropped, so
      // out.value stays empty.
      out.error = "piece " + std::to_string(i) + " '" + pieces[i] + "' is not a " + kind;
      return out;
    }
    values.push_back(*value);
  }
  out.value = std::move(values);
  out.ok = true;
  return out;
}

}  // namespace

// Gives one piece more than there are semicolons: "a;;b" becomes "a", "" and "b", "a;" becomes "a"
// and "", and empty text becomes a single empty piece.
std::vector<std::string> SplitConfigList(std::string_view text) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t cut = text.find(';');
    // With no semicolon left, cut is npos and substr takes all the rest, so the last piece is
    // stored before the return.
    pieces.emplace_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return pieces;
    text.remove_prefix(cut + 1);
  }
}

RemoteReading<std::string> ReadRemoteString(const RemoteConfig& config, std::string_view key) {
  return {config.GetValue(key).StringValue(), true, {}};
}
RemoteReading<bool> ReadRemoteBool(const RemoteConfig& config, std::string_view key) {
  return ReadScalar(config, key, &RemoteConfigValue::BooleanValue);
}
RemoteReading<int64_t> ReadRemoteLong(const RemoteConfig& config, std::string_view key) {
  return ReadScalar(config, key, &RemoteConfigValue::LongValue);
}
RemoteReading<double> ReadRemoteDouble(const RemoteConfig& config, std::string_view key) {
  return ReadScalar(config, key, &RemoteConfigValue::DoubleValue);
}

RemoteReading<std::vector<std::string>> ReadRemoteStrings(const RemoteConfig& config, std::string_view key) {
  return {SplitConfigList(config.GetValue(key).StringValue()), true, {}};
}
RemoteReading<std::vector<bool>> ReadRemoteBools(const RemoteConfig& config, std::string_view key) {
  return ReadList<bool>(config, key, &engine::ParseConfigBool, "bool");
}
RemoteReading<std::vector<int64_t>> ReadRemoteLongs(const RemoteConfig& config, std::string_view key) {
  return ReadList<int64_t>(config, key, &engine::ParseConfigLong, "64-bit integer");
}
RemoteReading<std::vector<double>> ReadRemoteDoubles(const RemoteConfig& config, std::string_view key) {
  return ReadList<double>(config, key, &engine::ParseConfigDouble, "number");
}

}  // namespace game
