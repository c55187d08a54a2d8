#pragma once
// Typed readings of a remote-configuration value, reporting instead of
// throwing when the value does not read as the type asked for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "platform/analytics_sdk/remote_config.h"

namespace game {

template <class T>
struct RemoteReading {
  T value{};           // the empty value of T unless ok
  bool ok = false;
  std::string error;   // why not, when not ok
};

RemoteReading<std::string> ReadRemoteString(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<bool> ReadRemoteBool(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<int64_t> ReadRemoteLong(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<double> ReadRemoteDouble(const engine::RemoteConfig& config, std::string_view key);
// Lists: the text split at every ";" (empty pieces kept, nothing trimmed),
// each piece read as true/false, a decimal integer or a decimal number.
RemoteReading<std::vector<std::string>> ReadRemoteStrings(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<std::vector<bool>> ReadRemoteBools(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<std::vector<int64_t>> ReadRemoteLongs(const engine::RemoteConfig& config, std::string_view key);
RemoteReading<std::vector<double>> ReadRemoteDoubles(const engine::RemoteConfig& config, std::string_view key);

std::vector<std::string> SplitConfigList(std::string_view text);

}  // namespace game
