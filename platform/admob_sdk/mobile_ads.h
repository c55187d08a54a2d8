#pragma once
// Stand-in for the primary ad network's SDK. It behaves towards the game as
// the real one would: every request completes asynchronously and its
// callbacks and ad events arrive on the SDK's own thread, unless the game
// asks for them on the main thread. Its simulated latencies pass on the
// run's clock (run_clock.h); what it shows goes into the record of shown
// ads (ad_record.h); a full-screen ad pauses the app while it is up
// (full_screen_ads.h).
//
// Behaviour comes from the settings, read when a request is made: for a
// format (app_open, interstitial, rewarded, banner, rect_banner) the key
// "admob.<format>.<key>" wins over "admob.<key>":
//   start_seconds    0.3   the start's completion
//   load_seconds     0.5   a load's completion
//   fill             true  a load gets an ad; else it fails with
//   no_fill_code     3     ... this code and
//   no_fill_message  "No fill."
//   open_seconds     0.05  a shown ad appears (opened, impression, paid)
//   show_seconds     2     a full-screen ad stays up, then closes
//   show_fails       false a show fails with show_error ("The ad failed to show.")
//   revenue_micros   1500, currency "USD", precision "Estimated": what an impression pays
//   adapter_class    "AdMobAdapter": the response's mediation adapter class
//   watched          true  a rewarded ad is watched to its end and pays its reward:
//   reward_type      "coins", reward_amount 10
//   expanded_seconds 1     a clicked banner's full-screen content stays up
// Consent: consent.h. Loads fail without a connection.
#include <functional>
#include <map>
#include <string>

namespace engine::admob {

struct AdapterStatus {
  enum class State { NotReady, Ready };
  State state = State::Ready;
  std::string description;
};

struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
  // "AdMobAdapter: Ready"
  std::string ToString() const;
};

namespace MobileAds {
// Starts the SDK; `done` runs once the start is complete. Main thread.
void Initialize(std::function<void(const InitializationStatus&)> done);
// Ad events and callbacks at the next frame's hand-over instead of on the
// SDK's thread (off by default; back off when the SDK is reset).
void SetRaiseAdEventsOnMainThread(bool onMainThread);
}  // namespace MobileAds

}  // namespace engine::admob
