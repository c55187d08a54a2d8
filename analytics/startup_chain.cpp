/*
 * Brings the SDK up in two stages that work on one shared state. OnDependencyCheckDone stores the
 * app, enables collection, sends the queued events and then calls StartRemoteConfig, which sets
 * defaults, fetches and activates through nested callbacks. Those callbacks hold the shared
 * pointer, which keeps the state alive while they are pending. dataLoaded turns true only after an
 * activation that did not fault.
 */
#include "analytics/startup_chain.h"

#include "analytics/analytics_shared.h"
#include "analytics/remote_defaults.h"
#include "platform/core/log.h"

namespace game {

void OnDependencyCheckDone(const std::shared_ptr<AnalyticsShared>& shared, const DependencyCheckResult& result) {
  // An empty status means the check itself failed, so it must be ruled out before the dereference
  // below. Both early returns leave the queued events and Initialized as they were.
  if (!result.status) {
    Log::Warning("Could not check Firebase dependencies: " + result.error);
    return;
  }
  if (*result.status != DependencyStatus::Available) {
    Log::Warning(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(*result.status));
    return;
  }
  Log::Info("Firebase Initialized");
  {
    std::lock_guard<std::mutex> lock(shared->lock);
    shared->_app = AnalyticsSdk::DefaultApp();
  }
  AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
  {
    std::lock_guard<std::mutex> lock(shared->lock);
    // Sending, clearing and raising the flag happen under one lock, and a second call finds the
    // flag set and sends nothing twice.
    if (!shared->Initialized.load()) {
      for (const std::string& name : shared->_offlineEvents) AnalyticsSdk::LogEvent(name);
      shared->_offlineEvents.clear();
      shared->Initialized.store(true);
    }
  }
  AnalyticsSdk::SetCrashCollectionEnabled(true);
  AnalyticsSdk::SetReportUncaughtExceptionsAsFatal(true);
  StartRemoteConfig(shared);
}

void StartRemoteConfig(const std::shared_ptr<AnalyticsShared>& shared) {
  std::shared_ptr<RemoteConfig> config = AnalyticsSdk::DefaultRemoteConfig();
  // Published before the defaults are set, so the configuration can be reached while the chain is
  // still running; dataLoaded marks its end.
  shared->_remoteConfig.store(config);
  RemoteDefaults defaults = BuildRemoteDefaults(shared->defaults);
  Log::Info("Remote Config Ready to Fetch Data!");
  // The outcome is not looked at: the fetch goes ahead even if setting the defaults failed.
  config->SetDefaultsAsync(std::move(defaults), [shared, config](const TaskOutcome&) {
    Log::Info("Fetching Remote Config data...");
    config->FetchAsync(0, [shared, config](const TaskOutcome&) {
      // A failed fetch leaves the defaults in force for the run; no retry.
      const ConfigInfo info = config->Info();
      if (info.lastFetchStatus != LastFetchStatus::Success) return;
      config->ActivateAsync([shared, info](const TaskOutcome& outcome) {
        if (outcome.faulted) {
          Log::Warning("Remote Config activation failed: " + outcome.error);
          return;
        }
        Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime.ToString() + ").");
        shared->dataLoaded.store(true);
      });
    });
  });
}

}  // namespace game
