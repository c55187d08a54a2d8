#pragma once
// The game's analytics service: starts the analytics SDK behind its
// dependency check, queues the game's events until the SDK is ready, sends
// the ad-revenue event and serves the remote configuration.
//
// The SDK's completions run on its worker thread and touch only the shared
// state (AnalyticsShared), never this component, so the service object may
// go away while a step is still running.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/analytics_sdk/remote_config.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

struct AnalyticsShared;

class FirebaseManager : public Component {
 public:
  // One remote-configuration default, set in the editor.
  struct DefaultValue {
    enum class ValueType : int32_t { String = 0, Bool = 1, Long = 2, Double = 3 };  // any other number: skipped
    std::string Key;
    std::string Value;  // the default as text
    ValueType Type = ValueType::String;
    static void Describe(RecordBuilder<DefaultValue>& r);
  };

  static void Describe(TypeBuilder<FirebaseManager>& t);

  // The live service: the first instance that wakes.
  static inline Ref<FirebaseManager> Main;

  FirebaseManager();
  ~FirebaseManager() override;

  void Awake() override;

  // The game's event call: the name lower-cased, spaces made "_", queued
  // until the SDK is ready; development builds send nothing.
  void LogEvent(const std::string& eventName);
  // The same without normalisation, logging who sent it.
  void LogEvent(const std::string& eventName, const Object* sender);
  void SetScreen(const std::string& screenName, const Object* sender);
  // The ad-revenue event "ad_impression"; straight to the SDK, any failure swallowed.
  static void SendRevenueDataToFirebase(const std::string& ad_platform, const std::string& ad_source,
                                        const std::string& ad_unit_name, const std::string& ad_format, double value);

  // The SDK is ready and the queued events have been sent.
  bool Initialized() const;
  // The fetched remote values are in force.
  bool dataLoaded() const;
  // Events logged before readiness and not yet sent, oldest first.
  std::vector<std::string> OfflineEvents() const;

  // Typed remote reads (main thread). Before the configuration exists GetBool
  // gives false and GetLong 10 (with a warning); a value that does not read
  // as the type gives false, 10, or the empty value, with a warning naming the key.
  bool GetBool(const std::string& key) const;
  int64_t GetLong(const std::string& key) const;
  std::string GetString(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  // The value split at every ";", empty pieces kept, nothing trimmed.
  std::vector<std::string> GetStrings(const std::string& key) const;
  std::vector<bool> GetBools(const std::string& key) const;
  std::vector<int64_t> GetLongs(const std::string& key) const;
  std::vector<double> GetDoubles(const std::string& key) const;
  // Set `value` to the empty value first; false (with a warning) while the
  // configuration does not exist or when the value does not read as the type.
  bool TryGetString(const std::string& key, std::string& value) const;
  bool TryGetBool(const std::string& key, bool& value) const;
  bool TryGetLong(const std::string& key, int64_t& value) const;
  bool TryGetDouble(const std::string& key, double& value) const;
  bool TryGetStrings(const std::string& key, std::vector<std::string>& value) const;
  bool TryGetBools(const std::string& key, std::vector<bool>& value) const;
  bool TryGetLongs(const std::string& key, std::vector<int64_t>& value) const;
  bool TryGetDoubles(const std::string& key, std::vector<double>& value) const;

 private:
  void Send(std::string name);
  std::shared_ptr<RemoteConfig> RemoteConfigNow() const;

  std::vector<DefaultValue> _defaultValues;  // read once, when the service wakes
  std::shared_ptr<AnalyticsShared> _shared;
};

}  // namespace game
