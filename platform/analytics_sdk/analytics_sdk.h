#pragma once
// Stand-in for the analytics SDK with crash reporting and remote
// configuration. It behaves towards the game as the real one would: the
// dependency check and every remote-configuration step complete on the
// SDK's worker thread; events may be sent from any thread.
//
// Every event received is kept in memory (ReceivedEvents, for tests) and
// appended as one JSON line to the file named by the setting
// "analytics.events_file" in the data folder ("analytics_events.jsonl" by
// default; empty writes none), so a person can see what the game measured.
//
// Settings: "analytics.dependency_check_seconds" (how long the check takes,
// on the run's clock, read when it is asked for) and
// "analytics.dependency_status" (a status name, "Available" by default, or
// "Failed" for a check that fails outright, read when it completes).
//
// The worker must not outlive what its completions touch: SdkHost shuts it
// down at the end of a run (and between tests), as Shutdown() does.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/analytics_sdk/analytics_event.h"
#include "platform/analytics_sdk/dependency_status.h"
#include "platform/analytics_sdk/remote_config.h"

namespace engine {

// The SDK's default app object; held by the app once the check succeeds.
struct AnalyticsApp {
  std::string name = "[DEFAULT]";
};

namespace AnalyticsSdk {

// Checks (and would fix) the SDK's dependencies; `done` runs once, on the worker.
void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> done);
std::shared_ptr<AnalyticsApp> DefaultApp();

void SetAnalyticsCollectionEnabled(bool enabled);  // on by default; events sent while off are dropped
bool AnalyticsCollectionEnabled();
void LogEvent(std::string name);
void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);

// Crash reporting switches.
void SetCrashCollectionEnabled(bool enabled);
bool CrashCollectionEnabled();
void SetReportUncaughtExceptionsAsFatal(bool enabled);
bool ReportUncaughtExceptionsAsFatal();

// The default remote-configuration object; the same one until Shutdown.
std::shared_ptr<RemoteConfig> DefaultRemoteConfig();

// What the SDK has received, oldest first.
std::vector<AnalyticsEvent> ReceivedEvents();
std::vector<std::string> ReceivedEventNames();
void ClearReceivedEvents();
// Switches the events file off and on for the process (tests switch it off).
void SetEventsFileEnabled(bool enabled);

// True once no step that is due on the run's clock is queued or running on
// the worker (false after `timeout`); a check still waiting for its latency
// does not count.
bool WaitForIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Drops pending steps, waits for the running one, joins the worker and puts
// the SDK back to its state at process start (events, switches, remote
// configuration). The events file setting of SetEventsFileEnabled stays.
void Shutdown();

}  // namespace AnalyticsSdk
}  // namespace engine
