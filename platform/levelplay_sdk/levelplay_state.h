#pragma once
// Internal: the mediation SDK stand-in's own state, shared by its parts.
// Requests read their outcome from the settings when they are made (main
// thread), pass their latency on the stand-in's worker, and are delivered
// on the main thread at the next frame's hand-over, where the ad objects'
// state changes as their events are raised.
#include <functional>
#include <optional>
#include <string>
#include "platform/levelplay_sdk/levelplay_types.h"
#include "platform/sdk/sdk_event.h"
#include "platform/sdk/sdk_runtime.h"
#include "platform/sdk/sdk_settings.h"

namespace engine::levelplay::detail {

inline constexpr const char* kNetwork = "levelplay";

struct LevelPlayState {
  LevelPlayState();
  void Reset();

  SdkRuntime runtime;
  SdkSettings settings{kNetwork};
  // Main thread only.
  bool initialized = false;
  bool starting = false;
  int starts = 0;  // starts asked for in this run

  SdkEvent<Configuration> initSuccess;
  SdkEvent<InitError> initFailed;
  SdkEvent<ImpressionData> impression;
};

LevelPlayState& State();

// After `seconds` of the run's clock, `deliver` runs on the main thread at
// the next frame's hand-over.
void DeliverAfter(double seconds, std::function<void()> deliver);

// What the next load of `kind` for `adUnitId` gives: nothing for a fill,
// else why it fails. Main thread.
std::optional<AdError> LoadOutcome(const char* kind, const std::string& adUnitId);
AdInfo MakeAdInfo(const char* kind, const std::string& adUnitId, const std::string& placement);
ImpressionData MakeImpression(const AdInfo& info);

}  // namespace engine::levelplay::detail
