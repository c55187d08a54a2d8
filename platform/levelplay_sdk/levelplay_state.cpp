/*
 * Holds the one state the SDK's parts share and turns the settings into load results and ad data.
 * An ad object asks LoadOutcome and MakeAdInfo at the request and waits through DeliverAfter;
 * MakeImpression later copies the same AdInfo into the impression. The ad format string doubles as
 * the key under which the settings are looked up.
 */
#include "platform/levelplay_sdk/levelplay_state.h"

#include <utility>

#include "platform/core/json.h"
#include "platform/device/application.h"

namespace engine::levelplay::detail {

LevelPlayState::LevelPlayState() : runtime("LevelPlay SDK", [this] { Reset(); }) {}

// The handlers go too, so listeners must subscribe again after a reset. The settings stay as they
// are, and existing ad objects are not touched here.
void LevelPlayState::Reset() {
  initialized = false;
  starting = false;
  starts = 0;
  initSuccess.Clear();
  initFailed.Clear();
  impression.Clear();
}

LevelPlayState& State() {
  // Never destroyed: the worker may still be finishing when statics go at exit.
  static LevelPlayState* state = new LevelPlayState;
  return *state;
}

void DeliverAfter(double seconds, std::function<void()> deliver) {
  LevelPlayState& s = State();
  s.runtime.PostAfter(seconds, [deliver = std::move(deliver)]() mutable {
    // The wait ends on the worker, so a second hop takes the callback to the main thread. The
    // lambda is mutable so that the callback can be moved on instead of copied.
    State().runtime.ToMainThread(std::move(deliver));
  });
}

std::optional<AdError> LoadOutcome(const char* kind, const std::string& adUnitId) {
  LevelPlayState& s = State();
  // The order of the checks decides which error is reported: an empty id before the start gives
  // 626, not 510. The fill setting counts once these checks have passed.
  if (adUnitId.empty()) return AdError{kErrorInvalidAdUnit, "Invalid ad unit id", adUnitId};
  if (!s.initialized) return AdError{kErrorNotInitialized, "LevelPlay is not initialized", adUnitId};
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return AdError{kErrorNoConnection, "No internet connection", adUnitId};
  if (s.settings.Flag(kind, "fill", true)) return std::nullopt;
  return AdError{static_cast<int>(s.settings.Whole(kind, "error_code", kErrorNoFill, -1000000, 1000000)),
                 s.settings.Text(kind, "error_message", "No fill"), adUnitId};
}

AdInfo MakeAdInfo(const char* kind, const std::string& adUnitId, const std::string& placement) {
  const SdkSettings& settings = State().settings;
  AdInfo info;
  info.adUnitId = adUnitId;
  info.adFormat = kind;
  info.placementName = placement.empty() ? "Default" : placement;
  info.adNetwork = settings.Text(kind, "network", "ironSource");
  info.instanceName = settings.Text(kind, "instance_name", "Bidding");
  info.revenue = settings.Number(kind, "revenue", 0.002, -1e6, 1e6);
  info.precision = settings.Text(kind, "precision", "BID");
  return info;
}

ImpressionData MakeImpression(const AdInfo& info) {
  ImpressionData data;
  data.adUnit = info.adUnitId;
  data.adFormat = info.adFormat;
  data.adNetwork = info.adNetwork;
  data.instanceName = info.instanceName;
  data.placement = info.placementName;
  data.revenue = info.revenue;
  data.precision = info.precision;
  data.country = State().settings.Text(info.adFormat, "country", "US");
  Value all = Value::MakeObject();
  all.Set("adUnit", data.adUnit);
  all.Set("adFormat", data.adFormat);
  all.Set("adNetwork", data.adNetwork);
  all.Set("instanceName", data.instanceName);
  all.Set("placement", data.placement);
  // revenue is optional but was set above, so it can be read without a check.
  all.Set("revenue", *data.revenue);
  all.Set("precision", data.precision);
  all.Set("country", data.country);
  data.allData = DumpJson(all);
  return data;
}

}  // namespace engine::levelplay::detail
