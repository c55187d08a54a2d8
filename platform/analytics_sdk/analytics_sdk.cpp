/*
 * Keeps the analytics SDK's switches, received events and shared objects in one process-wide
 * state, guarded by one mutex. Logged events are stored on the calling thread, while dependency
 * checks run as steps on the runtime's worker. Shutdown stops that worker, after which Reset
 * restores the starting values. The app and remote-configuration objects are made on first use and
 * replaced by new ones after a reset.
 */
#include "platform/analytics_sdk/analytics_sdk.h"

#include <mutex>
#include <utility>

#include "platform/analytics_sdk/event_file.h"
#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/sdk/sdk_runtime.h"
#include "platform/sdk/sdk_settings.h"

namespace engine::AnalyticsSdk {
namespace {

struct SdkState {
  SdkState() : runtime("Analytics SDK", [this] { Reset(); }) {}
  // Back to process start once the worker is joined.
  void Reset();

  std::mutex mutex;
  bool collectionEnabled = true;
  bool crashCollection = false;
  bool uncaughtFatal = false;
  // Not touched by Reset, so a test that switches the file off keeps it off across shutdowns.
  bool fileEnabled = true;
  std::vector<AnalyticsEvent> received;
  std::shared_ptr<AnalyticsApp> app;
  std::shared_ptr<RemoteConfig> remoteConfig;
  detail::EventFile file;
  // Declared last, so the members its reset callback touches are constructed before it.
  SdkRuntime runtime;
};

SdkState& State() {
  // Never destroyed: the worker may still be finishing when statics go at exit.
  static SdkState* state = new SdkState;
  return *state;
}

void SdkState::Reset() {
  std::shared_ptr<RemoteConfig> config;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Taken out under the lock but detached after it, so Detach never runs with the state's mutex
    // held.
    config = std::move(remoteConfig);
    collectionEnabled = true;
    crashCollection = false;
    uncaughtFatal = false;
    received.clear();
    app.reset();
    file.Reset();
  }
  // Steps asked of the old object from now on never complete.
  if (config) config->Detach();
}

DependencyCheckResult RunDependencyCheck() {
  const std::string wanted = Settings::GetString("analytics.dependency_status", "Available");
  // "Failed" is no status name, so it is tested before parsing; it gives a result without a
  // status, unlike "UnavailableOther", which is a completed check.
  if (EqualsIgnoreCase(wanted, "Failed")) return DependencyCheckResult{std::nullopt, "the dependency check failed"};
  if (std::optional<DependencyStatus> status = ParseDependencyStatus(wanted)) return DependencyCheckResult{*status, {}};
  Log::Warning("Analytics SDK: unknown analytics.dependency_status '" + wanted + "'; reporting Available");
  return DependencyCheckResult{DependencyStatus::Available, {}};
}

// Runs `f` on the state under its lock (the switches and records are read from any thread).
template <class F>
auto Locked(F&& f) {
  // The mutex is not recursive: f must not call another function here that locks the state.
  // Results come back by value, so callers hold copies rather than references into guarded data.
  SdkState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return f(s);
}

}  // namespace

void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> done) {
  // The delay is fixed at the call, but the status is read when the step runs, so a test can still
  // change it in between.
  const double seconds = SdkSettings("analytics").Seconds({}, "dependency_check_seconds", 0);
  State().runtime.PostAfter(seconds, [done = std::move(done)] {
    const DependencyCheckResult result = RunDependencyCheck();
    if (done) done(result);
  });
}

std::shared_ptr<AnalyticsApp> DefaultApp() {
  return Locked([](SdkState& s) {
    if (!s.app) s.app = std::make_shared<AnalyticsApp>();
    return s.app;
  });
}

void SetAnalyticsCollectionEnabled(bool enabled) {
  Locked([&](SdkState& s) { s.collectionEnabled = enabled; });
}

bool AnalyticsCollectionEnabled() {
  return Locked([](SdkState& s) { return s.collectionEnabled; });
}

void LogEvent(std::string name) { LogEvent(std::move(name), {}); }

void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  // Stamped before the lock is taken, so events from two threads can be stored with times slightly
  // out of order.
  AnalyticsEvent event{DateTime::Now(), std::move(name), std::move(parameters)};
  SdkState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.collectionEnabled) return;
  // Under the lock, so the file's lines keep the order the events came in.
  if (s.fileEnabled) s.file.Append(event);
  // Moved only after the file has been written, as Append needs the event whole.
  s.received.push_back(std::move(event));
}

void SetCrashCollectionEnabled(bool enabled) {
  Locked([&](SdkState& s) { s.crashCollection = enabled; });
}

bool CrashCollectionEnabled() {
  return Locked([](SdkState& s) { return s.crashCollection; });
}

void SetReportUncaughtExceptionsAsFatal(bool enabled) {
  Locked([&](SdkState& s) { s.uncaughtFatal = enabled; });
}

bool ReportUncaughtExceptionsAsFatal() {
  return Locked([](SdkState& s) { return s.uncaughtFatal; });
}

std::shared_ptr<RemoteConfig> DefaultRemoteConfig() {
  return Locked([](SdkState& s) {
    // The constructor runs under the state's lock, so it must not call back into the locking
    // functions here. The runtime it is given belongs to the state that is never destroyed.
    if (!s.remoteConfig) s.remoteConfig = std::make_shared<RemoteConfig>(s.runtime);
    return s.remoteConfig;
  });
}

std::vector<AnalyticsEvent> ReceivedEvents() {
  return Locked([](SdkState& s) { return s.received; });
}

std::vector<std::string> ReceivedEventNames() {
  std::vector<std::string> names;
  // Walks a copy, so events logged meanwhile neither disturb the loop nor appear in the result.
  for (const AnalyticsEvent& e : ReceivedEvents()) names.push_back(e.name);
  return names;
}

void ClearReceivedEvents() {
  Locked([](SdkState& s) { s.received.clear(); });
}

void SetEventsFileEnabled(bool enabled) {
  Locked([&](SdkState& s) { s.fileEnabled = enabled; });
}

// Called without the state's lock, since a completion being waited for may need it to log an
// event.
bool WaitForIdle(std::chrono::milliseconds timeout) { return State().runtime.Settle(timeout); }

void Shutdown() { State().runtime.Shutdown(); }

}  // namespace engine::AnalyticsSdk
