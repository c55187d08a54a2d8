#pragma once
// The analytics SDK's remote configuration: defaults set by the app, values
// fetched from the remote service and made current by activation, and reads
// by key. The remote service is a JSON file standing for it:
// content/remote_config.json, or the file named by the setting
// "analytics.remote_config_file". Its members are the keys; booleans,
// numbers and text are stored as text, as the service does.
//
// Settings: "analytics.fetch_fails" (a fetch fails), "analytics.activate_fails"
// (an activation fails).
//
// The asynchronous steps complete on the SDK's worker thread, whatever the
// outcome; values may be read from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include "platform/analytics_sdk/date_time.h"

namespace engine {

class SdkRuntime;

// A reading of a value as a type it does not fit.
class RemoteConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ValueSource { Static, Default, Remote };

class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;  // no value: reads as the empty value of every type
  RemoteConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // Each throws RemoteConfigValueError when the text does not fit the type.
  bool BooleanValue() const;   // "true" or "false", any letter case
  int64_t LongValue() const;   // a decimal 64-bit integer
  double DoubleValue() const;  // a decimal number
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

enum class LastFetchStatus { Pending, Success, Failure };
const char* LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  DateTime fetchTime;  // of the last successful fetch; the epoch before one
};

// The outcome of an asynchronous step.
struct TaskOutcome {
  bool faulted = false;
  std::string error;
};
using TaskCallback = std::function<void(const TaskOutcome&)>;

using RemoteDefault = std::variant<std::string, bool, int64_t, double>;
using RemoteDefaults = std::map<std::string, RemoteDefault, std::less<>>;

// Made by the SDK (shared: its pending steps keep it alive).
class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
 public:
  explicit RemoteConfig(SdkRuntime& runtime) : runtime_(runtime) {}
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Replaces the defaults.
  void SetDefaultsAsync(RemoteDefaults defaults, TaskCallback done);
  // Reads the remote values unless the last successful fetch is younger than
  // `cacheExpirationSeconds` (so 0 always reads them). They wait for activation.
  void FetchAsync(double cacheExpirationSeconds, TaskCallback done);
  // Makes the fetched values the ones reads return.
  void ActivateAsync(TaskCallback done);

  ConfigInfo Info() const;
  // The activated value, else the default, else no value.
  RemoteConfigValue GetValue(std::string_view key) const;

  // The SDK was reset: steps asked of this object from now on never complete.
  void Detach();

 private:
  using TextMap = std::map<std::string, std::string, std::less<>>;
  void Post(std::function<void()> step);
  TaskOutcome Fetch(double cacheExpirationSeconds);

  SdkRuntime& runtime_;
  mutable std::mutex mutex_;
  TextMap defaults_;
  TextMap active_;
  std::optional<TextMap> fetched_;
  ConfigInfo info_;
  bool detached_ = false;
};

}  // namespace engine
