/*
 * Runs one visit to the gameplay scene, from placing the player and fading in to the pause,
 * settings, completion and game-over dialogs. Start reads the stored start position and
 * multiplayer flag, while the stored level picks the briefing text and the left time through
 * LevelEntry. The pause and settings handlers change the time scale along with their panels, so
 * each needs its closing handler to bring time back to 1. LevelComplete raises the stored unlock
 * value; NextBtn moves the stored level on and leaves through the loading scene.
 */
#include "level/game_manager.h"

#include <cmath>
#include "ads/admob_manager.h"
#include "frontend/progress/pref_keys.h"
#include "frontend/progress/preferences.h"
#include "frontend/scene_names.h"
#include "level/level_manager.h"
#include "level/show_object.h"
#include "platform/core/math.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
// Replay reloads the gameplay scene by this name; the build list makes it an alias of "GamePlay".
constexpr std::string_view kReplayScene = "Demonstration_Trafic";
constexpr int kLastLevel = 10;
constexpr float kFadeInSeconds = 2;
constexpr double kBriefingSeconds = 3;
constexpr float kPausedTimeScale = 0;
constexpr float kSettingsTimeScale = 0.1f;
constexpr float kPlayTimeScale = 1;

// The entry of `list` that belongs to the current level, or null.
template <class List>
auto LevelEntry(List& list) -> decltype(list.data()) {
  // Levels count from 1, entries from 0: with 10 entries level 3 yields entry 2, while level 0
  // (none chosen) and level 11 yield null. The pointer leads into the list itself, which lets
  // SetLevelMessage write through it, and it must not be kept across a resize.
  const int level = Preferences::Instance().Level();
  return level >= 1 && level <= static_cast<int>(list.size()) ? list.data() + (level - 1) : nullptr;
}
}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
  t.Field("allStartPosition", &GameManager::allStartPosition);
  t.Field("dailPause", &GameManager::dailPause);
  t.Field("dailGamePlay", &GameManager::dailGamePlay);
  t.Field("dailGameOver", &GameManager::dailGameOver);
  t.Field("dialLevelComplete", &GameManager::dialLevelComplete);
  t.Field("pnWait", &GameManager::pnWait);
  t.Field("pnSetting", &GameManager::pnSetting);
  t.Field("nextBtn", &GameManager::nextBtn);
  t.Field("msnPanel", &GameManager::msnPanel);
  t.Field("gameMsgs", &GameManager::gameMsgs);
  t.Field("MSg", &GameManager::MSg);
  t.Field("horn", &GameManager::horn);
  t.Field("siren", &GameManager::siren);
  t.Field("multiplayer", &GameManager::multiplayer);
  t.Field("player", &GameManager::player);
  t.Field("m_leftTime", &GameManager::m_leftTime);
  t.Method("ChangePosition", &GameManager::ChangePosition);
  t.Method("HideMsnBriefingNow", &GameManager::HideMsnBriefingNow);
  t.Method("ShowMsnBriefing", &GameManager::ShowMsnBriefing);
  t.Method("BtnMoreGames", &GameManager::BtnMoreGames);
  t.Method("BtnRateGame", &GameManager::BtnRateGame);
  t.Method("BtnPause", &GameManager::BtnPause);
  t.Method("BtnResume", &GameManager::BtnResume);
  t.Method("SettingBtn", &GameManager::SettingBtn);
  t.Method("Steering", &GameManager::Steering);
  t.Method("Arrows", &GameManager::Arrows);
  t.Method("Accelrometer", &GameManager::Accelrometer);
  t.Method("NextBtn", &GameManager::NextBtn);
  t.Method("BtnReplay", &GameManager::BtnReplay);
  t.Method("BtnMainMenu", &GameManager::BtnMainMenu);
  t.Method("LevelComplete", &GameManager::LevelComplete);
  t.Method("GameOver", &GameManager::GameOver);
  t.Method("DamagingCar", &GameManager::DamagingCar);
  t.Method("KilledPerson", &GameManager::KilledPerson);
  t.Method("SirenPlay", &GameManager::SirenPlay);
  t.Method("HornPlay", &GameManager::HornPlay);
}

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->HideRectBannerAd();
  const int startPosition = PlayerPrefs::GetInt(PrefKeys::kStartPosition);
  const int multiplayerOn = PlayerPrefs::GetInt(PrefKeys::kMultiplayer);
  // An index without a start point leaves the player where the scene put it.
  if (Transform* at = StartPoint(startPosition); at && player) PlacePlayer(*at);
  // The flag only switches the object off; a non-zero value keeps the scene's state.
  if (multiplayerOn == 0) ShowObject(multiplayer, false, "multiplayer", this);
  _audiosrc = GetComponent<AudioSource>();
  FadeIn();
  ShowLevelMessage();
  StartCoroutine(HideBriefingLater());
}

Transform* GameManager::StartPoint(int index) const {
  if (index < 0 || index >= static_cast<int>(allStartPosition.size())) return nullptr;
  return allStartPosition[static_cast<size_t>(index)].get();
}

void GameManager::PlacePlayer(const Transform& at) const {
  player->SetPositionAndRotation(at.position(), at.rotation());
}

void GameManager::FadeIn() {
  Image* image = pnWait ? pnWait->GetComponent<Image>() : nullptr;
  // Has to come before the fades below, because it kills the tweens running on this image.
  if (image) ShowWaitPanelOpaque();
  // BtnPause leaves the scale at 0 and BtnReplay does not restore it, so a new visit sets it here.
  Time::SetTimeScale(kPlayTimeScale);
  if (image) image->CrossFadeAlpha(0, kFadeInSeconds, true);
  ShowObject(dailGamePlay, true, "dailGamePlay", this);
  currentHealth = 1;
  if (image) {
    // The panel is checked again on completion, since it may be gone two seconds later.
    Tween::Fade(image, 0, kFadeInSeconds).SetEase(Ease::Linear).OnComplete([panel = pnWait] {
      if (GameObject* p = panel.get()) p->SetActive(false);
    });
  } else if (GameObject* panel = pnWait.get()) {
    // Nothing to fade: the panel would cover the game for good.
    Debug::LogWarning("The wait panel has no image; it is hidden at once", this);
    panel->SetActive(false);
  }
}

void GameManager::ShowWaitPanelOpaque() {
  GameObject* panel = pnWait.get();
  if (!panel) {
    Debug::LogWarning("pnWait is not in the scene; nothing to show", this);
    return;
  }
  if (Image* image = panel->GetComponent<Image>()) {
    // A fade still running from the start would hide the panel again.
    Tween::KillAll(image);
    Color opaque = image->color();
    opaque.a = 1;
    image->SetColor(opaque);
    // FadeIn lowers both the colour's alpha and the cross-fade alpha, so both are raised again;
    // either one left at 0 would keep the panel invisible.
    image->CrossFadeAlpha(1, 0, true);
  }
  panel->SetActive(true);
}

Routine GameManager::HideBriefingLater() {
  // Counted in game time: a pause during the briefing stretches the wait.
  co_await WaitForSeconds(kBriefingSeconds);
  HideMsnBriefingNow();
}

void GameManager::HideMsnBriefingNow() {
  if (RectTransform* briefing = msnPanel.get()) briefing->gameObject()->SetActive(false);
}

void GameManager::ChangePosition(int pos) {
  if (!player || pos < 0) return;
  Transform* at = StartPoint(pos);
  // Invalid targets return before the counter below, so a press that moves nobody does not count
  // towards the interstitial.
  if (!at) return;
  // Every second move in a visit asks for an interstitial.
  if (++c % 2 == 0) RequestInterstitial();
  PlacePlayer(*at);
}

void GameManager::RequestInterstitial() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->ShowInterstitialAd();
}

void GameManager::BtnPause() {
  // A scale of 0 also holds up coroutines waiting in game time, such as the briefing's and those
  // of DelayedCall.
  Time::SetTimeScale(kPausedTimeScale);
  ShowObject(dailPause, true, "dailPause", this);
  ShowObject(dailGamePlay, false, "dailGamePlay", this);
  RequestInterstitial();
}

void GameManager::BtnResume() {
  Time::SetTimeScale(kPlayTimeScale);
  ShowObject(dailGamePlay, true, "dailGamePlay", this);
  ShowObject(dailPause, false, "dailPause", this);
}

void GameManager::SettingBtn() {
  Time::SetTimeScale(kSettingsTimeScale);
  ShowObject(pnSetting, true, "pnSetting", this);
}

// Closes what SettingBtn opened and brings time from 0.1 back to 1; Arrows and Accelrometer share
// it.
void GameManager::Steering() {
  ShowObject(pnSetting, false, "pnSetting", this);
  Time::SetTimeScale(kPlayTimeScale);
}

void GameManager::Arrows() { Steering(); }
void GameManager::Accelrometer() { Steering(); }

void GameManager::NextBtn() {
  ShowObject(dialLevelComplete, false, "dialLevelComplete", this);
  ShowWaitPanelOpaque();
  Preferences progress = Preferences::Instance();
  // Stored before the scene change, so that the next visit's LevelEntry lookups find the new
  // level: 3 becomes 4.
  progress.SetLevel(progress.Level() + 1);
  SceneManager::LoadScene(SceneNames::kLoading);
}

void GameManager::BtnReplay() { SceneManager::LoadScene(kReplayScene); }

void GameManager::BtnMainMenu() {
  ShowWaitPanelOpaque();
  SceneManager::LoadScene(SceneNames::kMainMenu);
}

void GameManager::LevelComplete() {
  ShowObject(dailGamePlay, false, "dailGamePlay", this);
  ShowObject(dialLevelComplete, true, "dialLevelComplete", this);
  if (LevelManager* levels = FindObjectOfType<LevelManager>()) {
    // Raised on every completion, whichever level was played, up to the number of levels.
    Preferences progress = Preferences::Instance();
    // With 10 levels a stored 3 becomes 4, while a stored 10 is left alone.
    if (progress.UnlockLevel() < static_cast<int>(levels->Levels.size())) progress.SetUnlockLevel(progress.UnlockLevel() + 1);
  } else {
    Debug::LogWarning("No level manager in the scene: the unlocked level stays as it is", this);
  }
  // No level follows the last, nor a stored level beyond it.
  if (Preferences::Instance().Level() >= kLastLevel) ShowObject(nextBtn, false, "nextBtn", this);
}

void GameManager::GameOver() {
  Debug::Log("Game Over", this);
  ShowObject(dailGamePlay, false, "dailGamePlay", this);
  ShowObject(dailGameOver, true, "dailGameOver", this);
  StartCoroutine(ShowWaitPanelLater());
}

Routine GameManager::ShowWaitPanelLater() {
  co_await WaitForSeconds(0);
  ShowWaitPanelOpaque();
}

void GameManager::DamagingCar(float damage) {
  // Health starts at 1 in FadeIn, so damage counts as a fraction of it: two hits of 0.4 leave
  // about 0.2, and a third ends the game.
  currentHealth -= damage;
  if (currentHealth <= 0) GameOver();
}

void GameManager::KilledPerson() {
  // Uses the same text line as the level message and replaces what stands there.
  if (Text* line = gameMsgs.get()) line->SetText("Oh no.. You hit a person");
}

// Forms a pair with GetLeftSeconds over the level's entry in m_leftTime: 125.5 reads as 2 minutes
// and 5 seconds. A level without an entry reads as 0.
int GameManager::GetLeftMinutes() const {
  const float* t = LevelEntry(m_leftTime);
  // Scene data may hold any float: a read-out too large for an int saturates.
  return t ? Mathf::FloorToInt(*t / 60) : 0;
}

int GameManager::GetLeftSeconds() const {
  const float* t = LevelEntry(m_leftTime);
  // The remainder stays below 60 and is rounded down, so 119.9 gives 59 beside 1 minute, and the
  // pair does not show 60 seconds.
  return t ? Mathf::FloorToInt(std::fmod(*t, 60.0f)) : 0;
}

void GameManager::SirenPlay(Button*) { PlayOnce(siren, "siren"); }
void GameManager::HornPlay(Button*) { PlayOnce(horn, "horn"); }

void GameManager::PlayOnce(const AudioClip& clip, const char* what) {
  // Looked up once in Start, so a sound asked for earlier finds no source and ends in the warning.
  AudioSource* source = _audiosrc.get();
  if (!source) {
    Debug::LogWarning(std::string("No audio source on the gameplay manager: the ") + what + " stays silent", this);
    return;
  }
  source->PlayOneShot(clip);
}

void GameManager::DelayedCall(std::function<void()> action, float time) {
  if (!action) {
    Debug::LogWarning("DelayedCall: no action given; nothing is called", this);
    return;
  }
  // A time of 0 or less runs the action inside this call, before the caller goes on. A positive
  // time goes through a coroutine in game time, so the delay stands still while the game is
  // paused.
  if (time > 0) StartCoroutine(CallLater(std::move(action), time));
  else action();
}

// The action is taken by value because the coroutine outlives its caller; a reference could dangle
// once the wait begins.
Routine GameManager::CallLater(std::function<void()> action, float time) {
  co_await WaitForSeconds(time);
  action();
}

void GameManager::SetLevelMessage(const std::string& text) {
  // The text is kept in the level's entry, so a later ShowLevelMessage shows it again. A level
  // without an entry ignores the call.
  if (std::string* entry = LevelEntry(MSg)) {
    *entry = text;
    ShowLevelMessage();
  }
}

void GameManager::ShowLevelMessage() {
  std::string* entry = LevelEntry(MSg);
  Text* line = gameMsgs.get();
  // If either the entry or the text line is missing, the display stays as it is.
  if (entry && line) line->SetText(*entry);
}

}  // namespace game
