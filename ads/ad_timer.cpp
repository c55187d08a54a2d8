/*
 * Counts game time down and asks the ad manager for an interstitial when it runs out. Start
 * settles the interval before the first Update, and the manager restarts the countdown through the
 * shared instance.
 */
#include "ads/ad_timer.h"

#include <string>
#include "ads/admob_manager.h"
#include "analytics/analytics_calls.h"
#include "analytics/firebase_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace game {

void AdTimer::Describe(TypeBuilder<AdTimer>& t) { t.Field("adInterval", &AdTimer::adInterval); }

void AdTimer::Awake() { instance = this; }

void AdTimer::Start() {
  float interval = kFallbackInterval;
  if (FirebaseManager* analytics = FirebaseManager::Main.get()) {
    // GetLong gives 10 (with a warning) when the value cannot be read.
    const auto remote = analytics->GetLong("ADTimer");
    if (remote > 0) {
      interval = static_cast<float>(remote);
    } else {
      // An interval of 0 or less would fire in every frame.
      Debug::LogWarning("AdTimer: the interval ADTimer = " + std::to_string(remote) + " is not positive; using " +
                            std::to_string(static_cast<int>(kFallbackInterval)) + " seconds",
                        this);
    }
  } else {
    Debug::LogWarning("AdTimer: no analytics service to read ADTimer from; using " +
                          std::to_string(static_cast<int>(kFallbackInterval)) + " seconds",
                      this);
  }
  adInterval = interval;
  // Left at 0, the timer would fire on the first Update.
  timer = interval;
}

void AdTimer::Update() {
  timer -= Time::deltaTime();
  if (timer <= 0) Fire();
}

void AdTimer::Fire() {
  SendEvent("User_ShowAd_TimeBase");
  Debug::Log("Showing Ad...");
  if (AdmobManager* ads = AdmobManager::Instance.get())
    ads->ShowInterstitialAd();
  else
    Debug::LogWarning("AdTimer: no ad manager; no interstitial requested", this);
  // ShowInterstitialAd restarts the timer too, but not when its remote switch is off, and without
  // a manager nothing else does. Left at or below zero, the timer would fire in every frame.
  timer = adInterval;
}

}  // namespace game
