#pragma once
// The primary ad SDK's consent module: an information update that learns
// whether the player must be asked, the consent form when that is so, and
// whether ads may be requested. Callbacks arrive on the SDK's thread.
//
// Settings (read when asked): "admob.consent.status" (what an update finds
// before the player has answered a form in this run: not_required, the
// default, required, obtained or unknown), "admob.consent.update_seconds",
// "admob.consent.update_error" (a text: the update fails with it),
// "admob.consent.form_seconds" (how long the player takes to answer),
// "admob.consent.form_error", "admob.consent.form_answer" (obtained, the
// default, or required: the form went away unanswered) and
// "admob.consent.consented_before" (false by default: the player consented
// in an earlier session, so ads may be requested while a renewed answer is
// still required, as with a real consent module). Without a connection an
// update fails.
#include <functional>
#include <optional>
#include <string>

namespace engine::admob {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
// "Unknown", "NotRequired", "Required", "Obtained".
const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
};

// Empty on success.
using ConsentCallback = std::function<void(const std::optional<FormError>&)>;

namespace ConsentInformation {
// Main thread.
void Update(const ConsentRequestParameters& parameters, ConsentCallback done);
// Any thread.
ConsentStatus GetConsentStatus();
// Consent is obtained or not required, or required again after an earlier
// session's consent (as of the last update).
bool CanRequestAds();
}  // namespace ConsentInformation

namespace ConsentForm {
// Shows the form when the last update found consent required; `dismissed`
// runs when the player has answered it, at once when no form is needed.
// The form is put in the record of shown ads ("consent_form"). Main thread.
void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed);
}  // namespace ConsentForm

}  // namespace engine::admob
