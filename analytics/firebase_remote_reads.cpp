// FirebaseManager's typed remote reads and their fallbacks.
#include <optional>

#include "analytics/firebase_manager.h"
#include "analytics/remote_reads.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

// Only GetLong falls back to this. A failed read gives 10 from GetLong but 0 from TryGetLong,
// which resets its output to the empty value of the type.
constexpr int64_t kLongFallback = 10;

void WarnNotInitialized(const std::string& key) {
  Debug::LogWarning("Could not fetch Value for " + key + ", Remote Config not yet initialized.");
}

void WarnFailed(const char* kind, const std::string& key, const std::string& why) {
  Debug::LogWarning(std::string("[FirebaseManager] Failed to get ") + kind + " value for key '" + key + "': " + why);
}

template <class T>
using Reader = RemoteReading<T> (*)(const RemoteConfig&, std::string_view);

// The value, or nothing after a warning: no configuration yet, or not of the type.
template <class T>
std::optional<T> Read(const RemoteConfig* config, const std::string& key, Reader<T> read, const char* kind) {
  // Every caller but GetBool and GetLong passes the pointer untested, so this check has to stay
  // ahead of the dereference below.
  if (!config) {
    WarnNotInitialized(key);
    return std::nullopt;
  }
  RemoteReading<T> reading = read(*config, key);
  if (!reading.ok) {
    WarnFailed(kind, key, reading.error);
    return std::nullopt;
  }
  // A member of a local is not moved implicitly on return; without the move, a string or a whole
  // list would be copied.
  return std::move(reading.value);
}

template <class T>
bool TryRead(const RemoteConfig* config, const std::string& key, T& value, Reader<T> read, const char* kind) {
  // The output is overwritten before the read, so a failure does not keep what the caller had put
  // there: a long preset to 5 comes back as 0 along with false. For the same reason key must not
  // refer to the same string as value, or it would be blank by the time it is looked up.
  value = T{};
  std::optional<T> got = Read(config, key, read, kind);
  if (!got) return false;
  value = std::move(*got);
  return true;
}

}  // namespace

bool FirebaseManager::GetBool(const std::string& key) const {
  // One result is held for both the test and the read, so the two cannot see different
  // configurations. Returning early also skips Read's warning: a missing configuration is silent
  // here, while a value that is not a bool is still logged.
  const auto config = RemoteConfigNow();
  if (!config) return false;  // before the configuration exists every switch reads off
  return Read<bool>(config.get(), key, &ReadRemoteBool, "bool").value_or(false);
}

int64_t FirebaseManager::GetLong(const std::string& key) const {
  const auto config = RemoteConfigNow();
  // Tested here so that the warning takes the form of a failed read and names the type. Read's own
  // check for a missing configuration therefore never fires for this getter, and one warning is
  // logged, not two.
  if (!config) {
    WarnFailed("long", key, "Remote Config not yet initialized");
    return kLongFallback;
  }
  return Read<int64_t>(config.get(), key, &ReadRemoteLong, "long").value_or(kLongFallback);
}

std::string FirebaseManager::GetString(const std::string& key) const {
  // What RemoteConfigNow returns lives until the end of the full expression, so the raw pointer
  // stays good for the whole read. Keeping the bare pointer in a variable and reading in a later
  // statement would lose that.
  return Read<std::string>(RemoteConfigNow().get(), key, &ReadRemoteString, "string").value_or(std::string());
}

double FirebaseManager::GetDouble(const std::string& key) const {
  return Read<double>(RemoteConfigNow().get(), key, &ReadRemoteDouble, "double").value_or(0.0);
}

std::vector<std::string> FirebaseManager::GetStrings(const std::string& key) const {
  // A successful split has at least one piece, even for empty text, so an empty list from here
  // means that the read failed.
  return Read<std::vector<std::string>>(RemoteConfigNow().get(), key, &ReadRemoteStrings, "string list")
      .value_or(std::vector<std::string>{});
}

std::vector<bool> FirebaseManager::GetBools(const std::string& key) const {
  // One bad piece rejects the whole list: if the third of three does not parse, the caller gets an
  // empty list, not the first two.
  return Read<std::vector<bool>>(RemoteConfigNow().get(), key, &ReadRemoteBools, "bool list")
      .value_or(std::vector<bool>{});
}

std::vector<int64_t> FirebaseManager::GetLongs(const std::string& key) const {
  return Read<std::vector<int64_t>>(RemoteConfigNow().get(), key, &ReadRemoteLongs, "long list")
      .value_or(std::vector<int64_t>{});
}

std::vector<double> FirebaseManager::GetDoubles(const std::string& key) const {
  return Read<std::vector<double>>(RemoteConfigNow().get(), key, &ReadRemoteDoubles, "double list")
      .value_or(std::vector<double>{});
}

bool FirebaseManager::TryGetString(const std::string& key, std::string& value) const {
  return TryRead<std::string>(RemoteConfigNow().get(), key, value, &ReadRemoteString, "string");
}
// Unlike GetBool, this warns when there is no configuration, and its result tells a stored false
// from a failed read.
bool FirebaseManager::TryGetBool(const std::string& key, bool& value) const {
  return TryRead<bool>(RemoteConfigNow().get(), key, value, &ReadRemoteBool, "bool");
}
bool FirebaseManager::TryGetLong(const std::string& key, int64_t& value) const {
  return TryRead<int64_t>(RemoteConfigNow().get(), key, value, &ReadRemoteLong, "long");
}
bool FirebaseManager::TryGetDouble(const std::string& key, double& value) const {
  return TryRead<double>(RemoteConfigNow().get(), key, value, &ReadRemoteDouble, "double");
}
bool FirebaseManager::TryGetStrings(const std::string& key, std::vector<std::string>& value) const {
  return TryRead<std::vector<std::string>>(RemoteConfigNow().get(), key, value, &ReadRemoteStrings, "string list");
}
bool FirebaseManager::TryGetBools(const std::string& key, std::vector<bool>& value) const {
  return TryRead<std::vector<bool>>(RemoteConfigNow().get(), key, value, &ReadRemoteBools, "bool list");
}
bool FirebaseManager::TryGetLongs(const std::string& key, std::vector<int64_t>& value) const {
  return TryRead<std::vector<int64_t>>(RemoteConfigNow().get(), key, value, &ReadRemoteLongs, "long list");
}
bool FirebaseManager::TryGetDoubles(const std::string& key, std::vector<double>& value) const {
  return TryRead<std::vector<double>>(RemoteConfigNow().get(), key, value, &ReadRemoteDoubles, "double list");
}

}  // namespace game
