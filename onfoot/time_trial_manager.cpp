/*
 * Times a run and keeps the best time in the player prefs. Awake loads the stored best and hides
 * both labels; StartTimer shows them, Update rewrites the running time, and EndTimer stops the
 * clock and stores the time if it beats the best. A bestTime of 0 stands for no best yet.
 */
#include "onfoot/time_trial_manager.h"

#include <cmath>
#include <variant>
#include "onfoot/number_format.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/prefs/player_prefs.h"

namespace game {

namespace {
Ref<Text> Label(const Transform* timer, const char* name) {
  Transform* t = timer->Find(name);
  return t ? t->GetComponent<Text>() : nullptr;
}
}  // namespace

void TimeTrialManager::Awake() {
  bestTimeLabel = Label(transform(), "Best");
  currentTimeLabel = Label(transform(), "Current");
  if (!bestTimeLabel || !currentTimeLabel) {
    Debug::LogError("TimeTrialManager: the text labels Current and Best are not both children of the timer", this);
  }
  const std::optional<float> stored = StoredBestTime();
  bestTime = stored.value_or(0);
  Write(bestTimeLabel, stored ? FormatN2(bestTime) : std::string());
  Write(currentTimeLabel, "0.00");
  Show(bestTimeLabel, false);
  Show(currentTimeLabel, false);
}

std::optional<float> TimeTrialManager::StoredBestTime() const {
  // Looks at the entries directly to tell apart a missing key, a number kept as an integer and a
  // value of another type. For the last, value stays NAN and ends in the warning.
  const auto& entries = PlayerPrefs::Store().Entries();
  const auto it = entries.find(kBestTimeKey);
  if (it == entries.end()) return std::nullopt;
  float value = NAN;
  if (const float* f = std::get_if<float>(&it->second)) value = *f;
  else if (const int32_t* i = std::get_if<int32_t>(&it->second)) value = static_cast<float>(*i);
  if (std::isfinite(value) && value >= 0) return value;
  // Left stored as it is: the first finished run replaces it.
  Debug::LogWarning("TimeTrialManager: the stored best time is no time; it counts as none", this);
  return std::nullopt;
}

// A call during a run starts it over from 0.
void TimeTrialManager::StartTimer() {
  isTimerRunning = true;
  startTime = Time::time();
  Show(bestTimeLabel, true);
  Show(currentTimeLabel, true);
}

void TimeTrialManager::Update() {
  if (isTimerRunning) Write(currentTimeLabel, FormatN2(Time::time() - startTime));
}

void TimeTrialManager::EndTimer() {
  if (!isTimerRunning) {
    // A run that never started has no time: counting from 0 would store the time since the game began.
    Debug::Log("TimeTrialManager: no run to end", this);
    return;
  }
  isTimerRunning = false;
  totalTime = Time::time() - startTime;
  startTime = 0;
  // With a best of 42.5, a run of 40.1 replaces it and one of exactly 42.5 does not.
  if (bestTime == 0 || (bestTime > 0 && totalTime < bestTime)) {
    bestTime = totalTime;
    Write(bestTimeLabel, FormatN2(bestTime));
    // The label may still show the reading of the last Update, so it is rewritten to match the
    // best.
    Write(currentTimeLabel, FormatN2(bestTime));
    PlayerPrefs::SetFloat(kBestTimeKey, bestTime);
  }
}

// A label that was not found is skipped, here and in Write, so the timing works without it.
void TimeTrialManager::Show(const Ref<Text>& label, bool shown) {
  if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}

void TimeTrialManager::Write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}

}  // namespace game
