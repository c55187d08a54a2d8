/*
 * Turns the app's defaults and a JSON file into texts looked up by key, which are parsed when a
 * typed read asks for them. Setting defaults, fetching and activating each run as a step posted to
 * the SDK runtime. A fetch fills a waiting map, activation moves that map into the one reads look
 * at first, and the defaults are the fallback. One mutex guards the maps, the fetch info and the
 * detached flag. It is not held while the file is read or a completion callback runs, so a
 * callback may call straight back into this object.
 */
#include "platform/analytics_sdk/remote_config.h"

#include <chrono>
#include <utility>

#include "platform/analytics_sdk/config_text.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/settings.h"
#include "platform/sdk/sdk_runtime.h"

namespace engine {
namespace {

template <class T>
T Fit(const std::string& text, ValueSource source, std::optional<T> (*parse)(std::string_view), const char* kind) {
  // A key found in neither map comes back as Static, so its typed reads give false, 0 or 0.0
  // instead of throwing.
  if (source == ValueSource::Static) return T{};
  if (std::optional<T> value = parse(text)) return *value;
  throw RemoteConfigValueError("'" + text + "' is not a " + kind);
}

std::string DefaultText(const RemoteDefault& value) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return ShortestText(d); }
  };
  return std::visit(Visitor{}, value);
}

std::string RemoteText(const Value& value) {
  switch (value.GetKind()) {
    // A null member still becomes an entry, with empty text, so once activated it hides a default
    // of the same key.
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return value.AsBool() ? "true" : "false";
    case Value::Kind::Int: return std::to_string(value.AsInt());
    case Value::Kind::Double: return ShortestText(value.AsDouble());
    case Value::Kind::String: return value.AsString();
    case Value::Kind::Array:
    // Nested data stays as JSON text, for the caller to parse out of StringValue.
    case Value::Kind::Object: return DumpJson(value);
  }
  return {};
}

std::string RemoteFilePath() {
  std::string path = Settings::GetString("analytics.remote_config_file");
  return path.empty() ? ContentFolder::File("remote_config.json") : path;
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const { return Fit<bool>(text_, source_, &ParseConfigBool, "bool"); }
int64_t RemoteConfigValue::LongValue() const { return Fit<int64_t>(text_, source_, &ParseConfigLong, "64-bit integer"); }
double RemoteConfigValue::DoubleValue() const { return Fit<double>(text_, source_, &ParseConfigDouble, "number"); }

const char* LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Pending: return "Pending";
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
  }
  return "Pending";
}

void RemoteConfig::Post(std::function<void()> step) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (detached_) return;
  }
  // Called with the lock released, so the runtime's own locking never nests inside this mutex.
  // Detach stops new posts; it does not recall a step already handed over.
  runtime_.Post(std::move(step));
}

void RemoteConfig::Detach() {
  std::lock_guard<std::mutex> lock(mutex_);
  detached_ = true;
}

void RemoteConfig::SetDefaultsAsync(RemoteDefaults defaults, TaskCallback done) {
  // shared_from_this needs an object already owned by a shared_ptr; on one built otherwise it
  // throws std::bad_weak_ptr.
  Post([this, self = shared_from_this(), defaults = std::move(defaults), done = std::move(done)] {
    // The conversion happens before the lock is taken, so readers wait just for the move.
    TextMap texts;
    for (const auto& [key, value] : defaults) texts.emplace(key, DefaultText(value));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      defaults_ = std::move(texts);
    }
    if (done) done(TaskOutcome{});
  });
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, TaskCallback done) {
  Post([this, self = shared_from_this(), cacheExpirationSeconds, done = std::move(done)] {
    const TaskOutcome outcome = Fetch(cacheExpirationSeconds);
    if (done) done(outcome);
  });
}

TaskOutcome RemoteConfig::Fetch(double cacheExpirationSeconds) {
  const DateTime now = DateTime::Now();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The age is in seconds: 90000 ms gives 90, so an expiration of 120 succeeds without reading
    // the file and one of 60 reads it again.
    const double age = static_cast<double>(now.UnixMilliseconds() - info_.fetchTime.UnixMilliseconds()) / 1000.0;
    if (info_.lastFetchStatus == LastFetchStatus::Success && age < cacheExpirationSeconds) return {};
  }
  // A failure leaves fetched_ and fetchTime as they were, but the Failure status makes the next
  // fetch skip the age test and try again.
  auto fail = [this](std::string why) {
    std::lock_guard<std::mutex> lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    return TaskOutcome{true, std::move(why)};
  };
  if (Settings::GetBool("analytics.fetch_fails", false)) return fail("the remote service did not answer");

  const std::string path = RemoteFilePath();
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log::Warning("Analytics SDK: cannot read the remote configuration " + path);
    return fail("cannot read " + path);
  }
  Value root;
  try {
    root = ParseJson(*text);
  } catch (const JsonError& e) {
    const std::string why = path + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
    Log::Warning("Analytics SDK: cannot parse the remote configuration " + why);
    return fail(why);
  }
  if (!root.IsObject()) {
    Log::Warning("Analytics SDK: the remote configuration " + path + " must hold an object of keys");
    return fail(path + " holds no object of keys");
  }
  TextMap values;
  for (const ValueMember& member : root.AsObject()) values.insert_or_assign(member.first, RemoteText(member.second));
  std::lock_guard<std::mutex> lock(mutex_);
  fetched_ = std::move(values);
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.fetchTime = now;
  return {};
}

void RemoteConfig::ActivateAsync(TaskCallback done) {
  Post([this, self = shared_from_this(), done = std::move(done)] {
    TaskOutcome outcome;
    if (Settings::GetBool("analytics.activate_fails", false)) {
      outcome = {true, "the fetched values could not be activated"};
    } else {
      std::lock_guard<std::mutex> lock(mutex_);
      // With nothing waiting, activation still succeeds and changes nothing. Otherwise the active
      // map is replaced whole, so a key absent from the new values falls back to its default.
      if (fetched_) {
        active_ = std::move(*fetched_);
        fetched_.reset();
      }
    }
    if (done) done(outcome);
  });
}

ConfigInfo RemoteConfig::Info() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return info_;
}

RemoteConfigValue RemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The text is copied while the lock is held, so a later activation cannot change the returned
  // value.
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

}  // namespace engine
