#pragma once
// Stand-in for the ad-mediation SDK. Every event it raises (start, ad
// objects, impressions) is delivered on the main thread at the frame's
// hand-over after its latency, which passes on the run's clock
// (run_clock.h). What it shows joins the record of shown ads
// (ad_record.h); a full-screen ad pauses the app while it is up
// (full_screen_ads.h). The app key is never written to the log.
//
// Behaviour comes from the settings, read when a request is made: for an ad
// format (rewarded, interstitial, banner) "levelplay.<format>.<key>" wins
// over "levelplay.<key>":
//   init_seconds       0.5    a start's completion
//   init_failures      0      this many starts of the run fail (code 508)
//   load_seconds       1      a load's completion
//   fill               true   a load gets an ad; else it fails with
//   error_code         1001   ... this code and
//   error_message      "No fill"
//   open_seconds       0.05   a shown ad is displayed
//   show_seconds       2      a full-screen ad stays up, then closes
//   display_fails      false  a show fails to display
//   watched            true   a rewarded ad is watched to its end and pays
//   reward_name        "Coins", reward_amount 1
//   revenue            0.002  dollars an impression pays; network "ironSource",
//                             instance_name "Bidding", precision "BID", country "US"
//   expanded_seconds   1      a clicked banner stays expanded
//   click_leaves_app   false  a click on a banner leaves the app instead
// Starts fail without a connection or an app key; loads fail before a
// successful start and without a connection.
#include <string>
#include <vector>
#include "platform/levelplay_sdk/levelplay_types.h"
#include "platform/sdk/sdk_event.h"

namespace engine::levelplay::LevelPlay {

// Logs what it checks of the integration. Main thread.
void ValidateIntegration();
std::string SdkVersion();
// The engine's version as the SDK reports it.
std::string EngineVersion();
// Starts the SDK; OnInitSuccess or OnInitFailed follows. Main thread.
void Init(const std::string& appKey, const std::string& userId = {}, const std::vector<std::string>& adFormats = {});
bool IsInitialized();

SdkEvent<Configuration>& OnInitSuccess();
SdkEvent<InitError>& OnInitFailed();
SdkEvent<ImpressionData>& OnImpressionDataReady();

}  // namespace engine::levelplay::LevelPlay
