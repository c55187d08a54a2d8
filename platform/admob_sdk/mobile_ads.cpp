/*
 * Completes the SDK's start after a delay with a status naming one ready adapter, and switches
 * which thread ad events arrive on.
 */
#include "platform/admob_sdk/mobile_ads.h"

#include <utility>

#include "platform/admob_sdk/admob_state.h"
#include "platform/core/log.h"

namespace engine::admob {

std::string InitializationStatus::ToString() const {
  std::string text;
  // The map is ordered by name, so the text does not depend on insertion order; no adapters give
  // an empty string.
  for (const auto& [name, status] : adapters) {
    if (!text.empty()) text += ", ";
    text += name + ": " + (status.state == AdapterStatus::State::Ready ? "Ready" : "NotReady");
  }
  return text;
}

namespace MobileAds {

void Initialize(std::function<void(const InitializationStatus&)> done) {
  detail::AdmobState& s = detail::State();
  Log::Info("Ad SDK: starting");
  InitializationStatus status;
  status.adapters[s.settings.Text({}, "adapter_class", "AdMobAdapter")] = {AdapterStatus::State::Ready, "Ready"};
  // The status is built before the wait and captured by value, so later setting changes do not
  // alter it.
  s.runtime.PostAfter(s.settings.Seconds({}, "start_seconds", 0.3), [status, done = std::move(done)] {
    if (done) detail::Raise([done, status] { done(status); });
  });
}

void SetRaiseAdEventsOnMainThread(bool onMainThread) { detail::State().raiseOnMainThread.store(onMainThread); }

}  // namespace MobileAds
}  // namespace engine::admob
