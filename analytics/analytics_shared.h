#pragma once
// The analytics service's state that the SDK's worker-thread completions
// touch. Held by the service and by every pending completion, so it lives
// as long as either.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "analytics/firebase_manager.h"
#include "platform/analytics_sdk/analytics_sdk.h"

namespace game {

struct AnalyticsShared {
  // Guards _offlineEvents and the change of Initialized, so an event is
  // either queued before the flush or sent after it: never lost or doubled.
  std::mutex lock;
  std::vector<std::string> _offlineEvents;
  std::atomic<bool> Initialized{false};
  std::shared_ptr<AnalyticsApp> _app;  // under `lock`
  // Published once by the chain; the main thread sees no object or the whole one.
  std::atomic<std::shared_ptr<RemoteConfig>> _remoteConfig;
  std::atomic<bool> dataLoaded{false};
  // The editor's defaults, copied when the service wakes and not changed after.
  std::vector<FirebaseManager::DefaultValue> defaults;
};

}  // namespace game
