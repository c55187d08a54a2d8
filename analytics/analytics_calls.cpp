/*
 * Both functions look the service up afresh at each call and accept its absence, so callers need
 * no null test or start-up order.
 */
#include "analytics/analytics_calls.h"

#include "analytics/firebase_manager.h"
#include "platform/engine/debug.h"

namespace game {

void SendEvent(const std::string& name) {
  if (FirebaseManager* analytics = FirebaseManager::Main.get())
    analytics->LogEvent(name);
  else
    engine::Debug::LogWarning("No analytics service: event " + name + " not sent");
}

bool RemoteSwitch(const std::string& key) {
  FirebaseManager* analytics = FirebaseManager::Main.get();
  return analytics && analytics->GetBool(key);
}

}  // namespace game
