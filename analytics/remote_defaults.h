#pragma once
// The editor's table of remote-configuration defaults as the SDK takes them.
#include <vector>
#include "analytics/firebase_manager.h"
#include "platform/analytics_sdk/remote_config.h"

namespace game {

// In table order: text kept as it is (empty too); Bool, Long and Double
// converted, or skipped with a warning naming the key when blank or not
// of their type; other types skipped silently. A repeated key: the last wins.
RemoteDefaults BuildRemoteDefaults(const std::vector<FirebaseManager::DefaultValue>& table);

}  // namespace game
