#pragma once
// The analytics service's start-up after the SDK's dependency check, and the
// remote-configuration chain after it. Both run on the SDK's worker thread.
#include <memory>
#include "platform/analytics_sdk/dependency_status.h"

namespace game {

struct AnalyticsShared;

// Readies the SDK and sends the queued events when every dependency is available.
void OnDependencyCheckDone(const std::shared_ptr<AnalyticsShared>& shared, const engine::DependencyCheckResult& result);
// Defaults, then a fetch, then activation, each after the previous step completes.
void StartRemoteConfig(const std::shared_ptr<AnalyticsShared>& shared);

}  // namespace game
