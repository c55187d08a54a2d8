/*
 * Keeps one live service, starts the SDK's dependency check when it wakes, and routes events
 * either to the SDK or into a queue. Both LogEvent overloads end in Send, which picks the route by
 * the shared Initialized flag. The state behind that choice sits in AnalyticsShared, which the
 * pending check holds too, so it outlasts this component if need be.
 */
#include "analytics/firebase_manager.h"

#include <utility>

#include "analytics/analytics_shared.h"
#include "analytics/event_name.h"
#include "analytics/startup_chain.h"
#include "platform/core/number_text.h"
#include "platform/device/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace game {
namespace {
std::string SenderText(const Object* sender) { return sender ? sender->name() : std::string(); }
}  // namespace

void FirebaseManager::DefaultValue::Describe(RecordBuilder<DefaultValue>& r) {
  r.Field("Key", &DefaultValue::Key);
  r.Field("Value", &DefaultValue::Value);
  r.Field("Type", &DefaultValue::Type);
}

void FirebaseManager::Describe(TypeBuilder<FirebaseManager>& t) {
  t.Field("_defaultValues", &FirebaseManager::_defaultValues);
  // LogEvent is overloaded; the cast picks the one-argument form, which normalises the name.
  t.Method("LogEvent", static_cast<void (FirebaseManager::*)(const std::string&)>(&FirebaseManager::LogEvent));
}

// Made here and not in Awake, so _shared is set before any member can be called.
FirebaseManager::FirebaseManager() : _shared(std::make_shared<AnalyticsShared>()) {}

// Pending SDK completions keep their own hold on the shared state.
FirebaseManager::~FirebaseManager() = default;

void FirebaseManager::Awake() {
  if (FirebaseManager* live = Main.get(); live && live != this) {
    Destroy(gameObject());
    return;
  }
  Main = this;
  DontDestroyOnLoad(gameObject());
  // Copied before the check starts, since its completion runs on a worker thread and must not read
  // this component's own list.
  _shared->defaults = _defaultValues;
  AnalyticsSdk::CheckAndFixDependenciesAsync(
      [shared = _shared](const DependencyCheckResult& result) { OnDependencyCheckDone(shared, result); });
}

void FirebaseManager::LogEvent(const std::string& eventName) { Send(NormalizeEventName(eventName)); }

void FirebaseManager::LogEvent(const std::string& eventName, const Object* sender) {
  Debug::Log("Logging Firebase event " + eventName + " by " + SenderText(sender), sender);
  Send(eventName);
}

void FirebaseManager::Send(std::string name) {
  // Comes before the queue test, so development builds do not fill the queue either.
  if (Application::isDebugBuild()) return;
  // Once the SDK is ready, events pass this test without taking the lock.
  if (!_shared->Initialized.load()) {
    std::lock_guard<std::mutex> lock(_shared->lock);
    // Tested again under the lock: the flush may have run since.
    if (!_shared->Initialized.load()) {
      _shared->_offlineEvents.push_back(std::move(name));
      return;
    }
  }
  AnalyticsSdk::LogEvent(std::move(name));
}

// Unlike events, a screen set too early is dropped with a warning, not queued. Development builds
// write the log line but send nothing.
void FirebaseManager::SetScreen(const std::string& screenName, const Object* sender) {
  if (!Initialized()) {
    Debug::LogWarning("Could not set Screen name, Firebase not yet initialized." + screenName);
    return;
  }
  Debug::Log("Setting Firebase screen " + screenName + " by " + SenderText(sender), sender);
  if (Application::isDebugBuild()) return;
  AnalyticsSdk::LogEvent(kEventScreenView, {AnalyticsParameter(kParameterScreenName, screenName)});
}

// Being static, it uses neither the queue nor the readiness flag, and development builds are not
// held back.
void FirebaseManager::SendRevenueDataToFirebase(const std::string& ad_platform, const std::string& ad_source,
                                                const std::string& ad_unit_name, const std::string& ad_format,
                                                double value) {
  try {
    std::vector<AnalyticsParameter> parameters;
    parameters.emplace_back("ad_platform", ad_platform);
    parameters.emplace_back("ad_source", ad_source);
    parameters.emplace_back("ad_unit_name", ad_unit_name);
    parameters.emplace_back("ad_format", ad_format);
    parameters.emplace_back("value", value);
    parameters.emplace_back("currency", "USD");
    AnalyticsSdk::LogEvent(kEventAdImpression, std::move(parameters));
    Debug::Log("Firebase Revenue: " + ShortestText(value));
  } catch (...) {
    // Revenue reporting must never break the ad callback that calls it.
  }
}

bool FirebaseManager::Initialized() const { return _shared->Initialized.load(); }

bool FirebaseManager::dataLoaded() const { return _shared->dataLoaded.load(); }

std::vector<std::string> FirebaseManager::OfflineEvents() const {
  // The copy is made under the lock, so a worker thread cannot change the list halfway through it.
  std::lock_guard<std::mutex> lock(_shared->lock);
  return _shared->_offlineEvents;
}

// The returned pointer shares ownership, so the configuration stays alive while the caller uses
// it; it is null until one is published.
std::shared_ptr<RemoteConfig> FirebaseManager::RemoteConfigNow() const { return _shared->_remoteConfig.load(); }

}  // namespace game
