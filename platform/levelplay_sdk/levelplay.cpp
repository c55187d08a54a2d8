/*
 * Simulates starting the mediation SDK, with delay and failures taken from settings. Init decides
 * the outcome at once but delivers it later, as either the success or the failure event. The
 * shared state allows one start at a time and none after a success.
 */
#include "platform/levelplay_sdk/levelplay.h"

#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/levelplay_sdk/levelplay_state.h"

namespace engine::levelplay::LevelPlay {

void ValidateIntegration() {
  Log::Info("LevelPlay: integration check: SDK " + SdkVersion() + ", adapters verified, no missing permissions");
}

std::string SdkVersion() { return "8.0.0-standin"; }

std::string EngineVersion() { return "citygame headless 1.0"; }

void Init(const std::string& appKey, const std::string&, const std::vector<std::string>&) {
  detail::LevelPlayState& s = detail::State();
  if (s.initialized || s.starting) {
    Log::Info(std::string("LevelPlay: ") + (s.initialized ? "already started" : "a start is under way") +
              "; Init ignored");
    return;
  }
  // Ignored calls are not counted, but attempts that fail for a missing key or connection are.
  ++s.starts;
  Log::Info("LevelPlay: starting (attempt " + std::to_string(s.starts) + ")");
  std::optional<InitError> error;
  if (appKey.empty()) {
    error = InitError{kErrorAppKeyMissing, "Init failed: no app key"};
  } else if (Application::internetReachability() == NetworkReachability::NotReachable) {
    error = InitError{kErrorNoConnection, "Init failed: no internet connection"};
  } else if (s.starts <= s.settings.Whole({}, "init_failures", 0, 0, 1000000)) {
    error = InitError{kErrorInitFailed, "Init failed: the mediation server did not answer"};
  }
  s.starting = true;
  const uint64_t generation = s.runtime.Generation();
  detail::DeliverAfter(s.settings.Seconds({}, "init_seconds", 0.5), [error, generation] {
    detail::LevelPlayState& st = detail::State();
    // If the generation changed during the delay, this result belongs to an earlier run and must
    // not alter the present state.
    if (generation != st.runtime.Generation()) return;
    // Cleared before the events, so a handler of the failure can call Init again straight away.
    st.starting = false;
    if (error) {
      st.initFailed.Raise(*error);
      return;
    }
    // Set before the event, so its handlers already see IsInitialized return true.
    st.initialized = true;
    st.initSuccess.Raise(Configuration{});
  });
}

bool IsInitialized() { return detail::State().initialized; }

SdkEvent<Configuration>& OnInitSuccess() { return detail::State().initSuccess; }
SdkEvent<InitError>& OnInitFailed() { return detail::State().initFailed; }
SdkEvent<ImpressionData>& OnImpressionDataReady() { return detail::State().impression; }

}  // namespace engine::levelplay::LevelPlay
