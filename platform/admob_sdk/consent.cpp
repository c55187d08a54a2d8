/*
 * Plays the consent flow from settings: an update learns the status, a form may replace it with
 * the player's answer, and the ad check reads the result. Both requests fix their outcome when
 * called and store it in the shared state after a delay, under its mutex. An update has to finish
 * before the form is asked for, because the status starts as Unknown and only Required brings the
 * form up.
 */
#include "platform/admob_sdk/consent.h"

#include <utility>

#include "platform/admob_sdk/admob_state.h"
#include "platform/device/application.h"
#include "platform/engine/run_clock.h"
#include "platform/sdk/ad_record.h"

namespace engine::admob {
namespace {

constexpr const char* kConsent = "consent";

// The statuses as the settings name them, in the enumeration's order.
ConsentStatus StatusSetting(const char* key, ConsentStatus fallback) {
  return static_cast<ConsentStatus>(detail::State().settings.Choice(
      kConsent, key, static_cast<size_t>(fallback), {"unknown", "not_required", "required", "obtained"}));
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  // Only for a number outside the enumeration.
  return "Unknown";
}

namespace ConsentInformation {

void Update(const ConsentRequestParameters&, ConsentCallback done) {
  detail::AdmobState& s = detail::State();
  std::optional<FormError> error;
  // A missing connection comes before the configured failure: code 1 rather than 2.
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    error = FormError{1, "Network error: no internet connection."};
  } else if (std::string failure = s.settings.Text(kConsent, "update_error", ""); !failure.empty()) {
    error = FormError{2, std::move(failure)};
  }
  // Read now and captured, so settings changed during the delay do not affect this update.
  const ConsentStatus found = StatusSetting("status", ConsentStatus::NotRequired);
  const bool consentedBefore = s.settings.Flag(kConsent, "consented_before", false);
  s.runtime.PostAfter(s.settings.Seconds(kConsent, "update_seconds", 0.2),
                      [error, found, consentedBefore, done = std::move(done)] {
    detail::AdmobState& st = detail::State();
    // A failed update leaves the earlier status and consentedBefore standing, so ads allowed
    // before it stay allowed.
    if (!error) {
      std::lock_guard<std::mutex> lock(st.mutex);
      // The player's answer outranks the setting: with status "required" and an answer of
      // Obtained, a later update still gives Obtained and no second form is due.
      st.consent = st.answered.value_or(found);
      st.consentedBefore = consentedBefore;
    }
    // Raised once the lock's block has ended, since the callback may ask for the status, which
    // takes the same mutex.
    if (done) detail::Raise([done, error] { done(error); });
  });
}

ConsentStatus GetConsentStatus() {
  detail::AdmobState& s = detail::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.consent;
}

bool CanRequestAds() {
  detail::AdmobState& s = detail::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Unknown allows nothing, so this is false until an update or a form has stored a status.
  // Required passes only with consent from an earlier session.
  return s.consent == ConsentStatus::NotRequired || s.consent == ConsentStatus::Obtained ||
         (s.consent == ConsentStatus::Required && s.consentedBefore);
}

}  // namespace ConsentInformation

namespace ConsentForm {

void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
  detail::AdmobState& s = detail::State();
  if (ConsentInformation::GetConsentStatus() != ConsentStatus::Required) {
    // Posted rather than called directly, so the callback goes through Raise as it does after a
    // real form. It gets no error, even when the status is still Unknown.
    s.runtime.Post([dismissed = std::move(dismissed)] {
      if (dismissed) detail::Raise([dismissed] { dismissed(std::nullopt); });
    });
    return;
  }
  std::optional<FormError> error;
  if (std::string failure = s.settings.Text(kConsent, "form_error", ""); !failure.empty()) {
    error = FormError{3, std::move(failure)};
  } else {
    // Recorded when the form opens, not when it is answered; a form that fails leaves no record.
    AdRecord::Add({detail::kNetwork, kShownConsentForm, {}, RunClock::Now()});
  }
  const ConsentStatus answer = StatusSetting("form_answer", ConsentStatus::Obtained);
  s.runtime.PostAfter(s.settings.Seconds(kConsent, "form_seconds", 2), [error, answer, dismissed = std::move(dismissed)] {
    detail::AdmobState& st = detail::State();
    if (!error) {
      std::lock_guard<std::mutex> lock(st.mutex);
      // answered survives later updates, while consent takes effect at once. An answer of Required
      // keeps the status Required, so the next call shows the form again.
      st.answered = answer;
      st.consent = answer;
    }
    if (dismissed) detail::Raise([dismissed, error] { dismissed(error); });
  });
}

}  // namespace ConsentForm
}  // namespace engine::admob
