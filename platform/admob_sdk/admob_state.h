#pragma once
// Internal: the primary ad SDK stand-in's own state, shared by its parts.
// Requests read their outcome from the settings when they are made (main
// thread) and complete on the stand-in's worker after their latency.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include "platform/admob_sdk/ad_types.h"
#include "platform/admob_sdk/consent.h"
#include "platform/sdk/sdk_runtime.h"
#include "platform/sdk/sdk_settings.h"

namespace engine::admob::detail {

inline constexpr const char* kNetwork = "admob";

struct AdmobState {
  AdmobState();
  void Reset();

  SdkRuntime runtime;
  SdkSettings settings{kNetwork};
  std::atomic<bool> raiseOnMainThread{false};

  std::mutex mutex;
  ConsentStatus consent = ConsentStatus::Unknown;
  std::optional<ConsentStatus> answered;  // what the player chose in a form in this run
  bool consentedBefore = false;           // as the last update found it
  uint64_t nextResponse = 1;
};

AdmobState& State();

// Raises an event the way the SDK does: on its own thread (the caller is a
// worker task), or at the next frame's hand-over when asked to raise events
// on the main thread.
void Raise(std::function<void()> raise);

// What the next load of `kind` for `adUnit` gives: nothing for a fill, else
// why it fails (no connection, no unit, no fill). Main thread.
std::optional<AdError> LoadOutcome(const char* kind, const std::string& adUnit);
// What an impression of `kind` pays, from the settings.
AdValue Revenue(const char* kind);
ResponseInfo NextResponseInfo(const char* kind);

}  // namespace engine::admob::detail
