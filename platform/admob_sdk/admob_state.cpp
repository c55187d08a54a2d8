/*
 * Keeps the one state object that the banner and consent code share, and answers from its settings
 * how a load ends and what an impression pays. The mutex guards the consent fields and the
 * response counter; the flag that picks the event thread is atomic and is read without it.
 */
#include "platform/admob_sdk/admob_state.h"

#include <utility>

#include "platform/device/application.h"

namespace engine::admob::detail {

// The callback captures this, so the object must stay at one address; State() allocates it once
// and never deletes it.
AdmobState::AdmobState() : runtime("Ad SDK", [this] { Reset(); }) {}

void AdmobState::Reset() {
  raiseOnMainThread.store(false);
  std::lock_guard<std::mutex> lock(mutex);
  consent = ConsentStatus::Unknown;
  answered.reset();
  consentedBefore = false;
  nextResponse = 1;
}

AdmobState& State() {
  // Never destroyed: the worker may still be finishing when statics go at exit.
  static AdmobState* state = new AdmobState;
  return *state;
}

void Raise(std::function<void()> raise) {
  AdmobState& s = State();
  if (s.raiseOnMainThread.load()) {
    s.runtime.ToMainThread(std::move(raise));
  } else {
    // Runs inside the caller, so the caller must not hold a lock that a handler could need.
    raise();
  }
}

// The first reason found wins: an empty unit is reported even without a connection, and the fill
// setting counts only once both checks pass.
std::optional<AdError> LoadOutcome(const char* kind, const std::string& adUnit) {
  AdmobState& s = State();
  if (adUnit.empty()) return AdError{kErrorInvalidRequest, "Invalid request: the ad unit ID is empty."};
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return AdError{kErrorNetwork, "Network error: no internet connection."};
  if (s.settings.Flag(kind, "fill", true)) return std::nullopt;
  return AdError{static_cast<int>(s.settings.Whole(kind, "no_fill_code", kErrorNoFill, -1000000, 1000000)),
                 s.settings.Text(kind, "no_fill_message", "No fill.")};
}

AdValue Revenue(const char* kind) {
  const SdkSettings& settings = State().settings;
  AdValue value;
  // Any sign: a real network may report 0, and the game records what it gets.
  value.valueMicros = settings.Whole(kind, "revenue_micros", 1500, -1000000000000, 1000000000000);
  value.currencyCode = settings.Text(kind, "currency", "USD");
  // The chosen index is cast straight back, so the names must stay in the enumeration's order.
  value.precision = static_cast<Precision>(settings.Choice(
      kind, "precision", static_cast<size_t>(Precision::Estimated),
      {PrecisionName(Precision::Unknown), PrecisionName(Precision::Estimated),
       PrecisionName(Precision::PublisherProvided), PrecisionName(Precision::Precise)}));
  return value;
}

ResponseInfo NextResponseInfo(const char* kind) {
  AdmobState& s = State();
  uint64_t n = 0;
  {
    // The first response of kind "banner" after a reset is "admob-banner-1"; the counter is shared
    // by the kinds.
    std::lock_guard<std::mutex> lock(s.mutex);
    n = s.nextResponse++;
  }
  return {std::string(kNetwork) + "-" + kind + "-" + std::to_string(n),
          s.settings.Text(kind, "adapter_class", "AdMobAdapter")};
}

}  // namespace engine::admob::detail
