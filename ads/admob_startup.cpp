// The primary ad manager's start-up: the consent information update and
// form, the single start of the primary SDK, and the timed sequence of the
// first ad requests, counted in game time from the start's completion.
#include <exception>
#include <string>
#include "ads/ad_conditions.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "platform/admob_sdk/consent.h"
#include "platform/device/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/sdk/sdk_host.h"

namespace game {
namespace {

namespace ConsentInformation = admob::ConsentInformation;
using admob::ConsentStatus;
using admob::FormError;

const char* ReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // A value outside the three named cases also reads as NotReachable.
  return "NotReachable";
}

// Keeps "no error" apart from an error whose text is empty: only a missing error gives nullopt.
std::optional<std::string> Message(const std::optional<FormError>& error) {
  if (!error) return std::nullopt;
  return error->message;
}

// A consent callback for the manager, on the main thread while it lives.
template <class Handler>
admob::ConsentCallback ForManager(AdmobManager* manager, Handler handler) {
  // The manager is looked up again when the answer arrives, so an answer that comes after its end
  // is dropped. The handlers are lambdas written inside member functions, which lets them call the
  // manager's private methods where this free function could not.
  return AdmobMainThread::Deliver<std::optional<FormError>>(
      [self = Ref<AdmobManager>(manager), handler](const std::optional<FormError>& error) {
        if (AdmobManager* m = self.get()) handler(*m, Message(error));
      });
}

}  // namespace

// Returns a reference, so StartSdk sets the flag through the same call that reads it. The reset
// hook is registered during the first call only, because a function-local static is initialized
// once.
bool& AdmobManager::SdkStartMade() {
  static bool made = false;
  static const bool forgotten = [] {
    SdkHost::AddReset([] {
      made = false;
      initializeOnce = false;
    });
    return true;
  }();
  (void)forgotten;
  return made;
}

void AdmobManager::RequestConsentInfoUpdate() {
  admob::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  ConsentInformation::Update(parameters, ForManager(this, [](AdmobManager& m, const std::optional<std::string>& e) {
                               m.OnConsentInfoUpdated(e);
                             }));
}

// An error returns before the pause is set, so game time keeps its scale and this answer starts
// nothing.
void AdmobManager::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
  Debug::Log("Admob OnConsentInfoUpdated");
  if (consentError) {
    Debug::LogError(*consentError);
    return;
  }
  // The game waits while the player reads the form.
  Time::SetTimeScale(0);
  admob::ConsentForm::LoadAndShowConsentFormIfRequired(
      ForManager(this, [](AdmobManager& m, const std::optional<std::string>& e) { m.OnConsentFormDismissed(e); }));
  // The form's dismissal handler can start the same routine, so two may be in flight; SdkStartMade
  // lets only one of them start the SDK.
  if (ConsentInformation::GetConsentStatus() == ConsentStatus::NotRequired) StartCoroutine(intializeAdmobsdk());
}

// Each branch has to end the pause set in OnConsentInfoUpdated, or the game would stay at time
// scale 0: two do it here, the middle one through the routine it starts.
void AdmobManager::OnConsentFormDismissed(const std::optional<std::string>& formError) {
  if (formError) {
    Debug::LogError(*formError);
    Time::SetTimeScale(1);
  } else if (ConsentInformation::CanRequestAds()) {
    StartCoroutine(intializeAdmobsdk());  // its first step ends the pause
  } else {
    Time::SetTimeScale(1);
  }
}

Routine AdmobManager::intializeAdmobsdk() {
  Debug::Log("[ADMOB_DEBUG] Starting AdMob SDK initialization...");
  // Must come before the wait: WaitForSeconds counts scaled time and would not finish at time
  // scale 0.
  Time::SetTimeScale(1);
  co_await WaitForSeconds(1);
  try {
    const NetworkReachability reachability = Application::internetReachability();
    const bool online = reachability != NetworkReachability::NotReachable;
    Debug::Log(std::string("[ADMOB_DEBUG] InitializeOnce: ") + FlagText(initializeOnce) +
               ", Internet: " + ReachabilityName(reachability));
    // The flags are read after the wait, and no co_await lies between this test and StartSdk
    // setting its flag, so the later of two routines finds it set. initializeOnce alone would not
    // do, since it turns true only when the SDK reports back.
    if (!initializeOnce && !SdkStartMade() && online) {
      const ConsentStatus status = ConsentInformation::GetConsentStatus();
      Debug::Log(std::string("[ADMOB_DEBUG] Consent Status: ") + admob::ConsentStatusName(status));
      // Asking again while ads may already be requested would show the form
      // over and over for a consent that stays required.
      if (status == ConsentStatus::Required && !ConsentInformation::CanRequestAds()) {
        Debug::Log("[ADMOB_DEBUG] Consent required, requesting consent...");
        RequestConsentInfoUpdate();
      } else {
        Debug::Log("[ADMOB_DEBUG] Initializing MobileAds SDK...");
        StartSdk();
      }
    } else if (online) {
      Debug::Log("[ADMOB_DEBUG] AdMob already initialized or conditions not met");
    } else {
      Debug::Log("[ADMOB_DEBUG] No internet connection detected!");
      // The answer to this update can lead back into this routine, which then tests the connection
      // afresh.
      RequestConsentInfoUpdate();
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[ADMOB_DEBUG] Exception in intializeAdmobsdk: ") + e.what());
    // Rethrown after logging, so the failure is not swallowed here.
    throw;
  }
}

void AdmobManager::StartSdk() {
  SdkStartMade() = true;
  admob::MobileAds::Initialize(AdmobMainThread::Deliver<admob::InitializationStatus>(
      [self = Ref<AdmobManager>(this)](const admob::InitializationStatus& status) {
        // The manager that made the start, or the one that took over since.
        AdmobManager* m = self.get();
        if (!m) m = Instance.get();
        // With no manager left, the completed start is still recorded, but no ads are requested.
        if (m)
          m->OnSdkStarted(status);
        else
          initializeOnce = true;
      }));
}

void AdmobManager::OnSdkStarted(const admob::InitializationStatus& status) {
  Debug::Log("[ADMOB_DEBUG] MobileAds initialization completed. Status: " + status.ToString());
  StartCoroutine(InitializeAds());
  initializeOnce = true;
}

// The connection is tested once, before the first wait; offline, the routine ends without a
// request. The waits add up, so counted from here the banner is queued after about 1.15 seconds,
// the rectangle banner after 1.3, the interstitial after 1.55, the app-open ad after 6.55 and the
// rewarded ad after 11.55. A time scale of 0 stretches these times.
Routine AdmobManager::InitializeAds() {
  Debug::Log("[ADMOB_DEBUG] InitializeAds() called");
  Debug::Log("[ADMOB_DEBUG] Ads initialization started - ads are enabled");
  if (!DeviceOnline()) {
    Debug::LogError("[ADMOB_DEBUG] No internet connection - cannot initialize ads");
    co_return;
  }
  co_await WaitForSeconds(1);
  Debug::Log("[ADMOB_DEBUG] Ads initialization successful - internet available");
  co_await WaitForSeconds(0.15);
  Debug::Log("[ADMOB_DEBUG] Requesting Banner Ad...");
  QueueRequest(&AdmobManager::RequestBannerAd);
  co_await WaitForSeconds(0.15);
  QueueRequest(&AdmobManager::RequestRectBannerAd);
  co_await WaitForSeconds(0.25);
  QueueRequest(&AdmobManager::RequestInterstitialAd);
  co_await WaitForSeconds(5);
  QueueRequest(&AdmobManager::RequestOpenAD);
  co_await WaitForSeconds(5);
  Debug::Log("[ADMOB_DEBUG] Requesting Rewarded Video Ad...");
  QueueRequest(&AdmobManager::RequestRewardedVideoAd);
  Debug::Log("[ADMOB_DEBUG] All ad requests completed");
}

// Takes a pointer to member, so one helper serves all the requests above. The manager is resolved
// when the posted task runs; if it is gone by then, the request is dropped.
void AdmobManager::QueueRequest(void (AdmobManager::*request)()) {
  AdmobMainThread::Post([self = Ref<AdmobManager>(this), request] {
    if (AdmobManager* m = self.get()) (m->*request)();
  });
}

}  // namespace game
