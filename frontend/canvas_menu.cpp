/*
 * Handles the front-end menu's buttons: switching panels, playing the click, opening links,
 * requesting ads and storing the chosen mode. Awake publishes the menu through a shared reference,
 * then Start fills in the coins and shows the main panel. Mode choices leave this class only as
 * PlayerPrefs flags and analytics events. Panels and the coin text are used without a null check,
 * so they must be assigned, while the sound source and the ad manager may be absent.
 */
#include "frontend/canvas_menu.h"

#include "ads/admob_manager.h"
#include "ads/reward_option.h"
#include "analytics/analytics_calls.h"
#include "frontend/progress/pref_keys.h"
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/prefs/player_prefs.h"

namespace game {

namespace {
// The three addresses are settings of the build.
constexpr std::string_view kRateLink = "links.rate_game";
constexpr std::string_view kMoreGamesLink = "links.more_games";
constexpr std::string_view kPolicyLink = "links.privacy_policy";

// Takes the name of a setting, not an address; an empty setting is reported by that name and no
// link is opened.
void OpenLink(std::string_view setting) {
  const std::string url = Settings::GetString(setting);
  if (url.empty()) {
    Debug::LogError("The link setting " + std::string(setting) + " is not set; nothing opened");
    return;
  }
  Application::OpenURL(url);
}
}  // namespace

// audioSource is not listed because Start fetches it from the menu's own object.
void CanvasMenu::Describe(TypeBuilder<CanvasMenu>& t) {
  t.Field("dailMainMenu", &CanvasMenu::dailMainMenu);
  t.Field("dailExit", &CanvasMenu::dailExit);
  t.Field("buttonSound", &CanvasMenu::buttonSound);
  t.Field("CoinText", &CanvasMenu::CoinText);
  t.Field("LoadSceneLaoding", &CanvasMenu::LoadSceneLaoding);
  t.Field("simpleLaoding", &CanvasMenu::simpleLaoding);
  t.Method("BtnPlay", &CanvasMenu::BtnPlay);
  t.Method("BtnExit", &CanvasMenu::BtnExit);
  t.Method("BtnMainMenu", &CanvasMenu::BtnMainMenu);
  t.Method("BtnExitYes", &CanvasMenu::BtnExitYes);
  t.Method("BtnExitNo", &CanvasMenu::BtnExitNo);
  t.Method("BtnSound", &CanvasMenu::BtnSound);
  t.Method("RateNow", &CanvasMenu::RateNow);
  t.Method("MoreGames", &CanvasMenu::MoreGames);
  t.Method("Policy", &CanvasMenu::Policy);
  t.Method("ShowInt", &CanvasMenu::ShowInt);
  t.Method("PoliceMode", &CanvasMenu::PoliceMode);
  t.Method("DrovaneMode", &CanvasMenu::DrovaneMode);
  t.Method("MultiplayerMode", &CanvasMenu::MultiplayerMode);
  t.Method("SingleMode", &CanvasMenu::SingleMode);
  t.Method("LoadNextPanel", &CanvasMenu::LoadNextPanel);
  t.Method("LoadScene", &CanvasMenu::LoadScene);
}

// The latest menu to awake replaces any earlier one here.
void CanvasMenu::Awake() { instance = this; }

void CanvasMenu::Start() {
  // The stored amount is read once, so coins earned later do not change this text by themselves.
  CoinText->SetText(std::to_string(PlayerPrefs::GetInt(PrefKeys::kCoins)));
  audioSource = GetComponent<AudioSource>();
  // The time scale belongs to the engine, not to this menu; a value left from earlier, such as 0
  // for a pause, would otherwise still apply.
  Time::SetTimeScale(1);
  dailMainMenu->SetActive(true);
}

void CanvasMenu::Click() {
  // The click is decoration: a menu without a sound source still works.
  if (AudioSource* source = audioSource.get()) source->PlayOneShot(buttonSound);
}

void CanvasMenu::BtnPlay(Ref<GameObject>) {
  Click();
  dailMainMenu->SetActive(false);
}

// Swaps the main panel for the exit dialog; BtnExitNo does the reverse. The argument is ignored.
void CanvasMenu::BtnExit(Ref<GameObject>) {
  Click();
  dailMainMenu->SetActive(false);
  dailExit->SetActive(true);
}

void CanvasMenu::BtnMainMenu() {
  Click();
  dailMainMenu->SetActive(true);
}

void CanvasMenu::BtnExitYes() {
  Click();
  Application::Quit();
}

void CanvasMenu::BtnExitNo() {
  Click();
  dailMainMenu->SetActive(true);
  dailExit->SetActive(false);
}

void CanvasMenu::BtnSound() { Click(); }

void CanvasMenu::RateNow() {
  OpenLink(kRateLink);
  Click();
}

void CanvasMenu::MoreGames() {
  Click();
  OpenLink(kMoreGamesLink);
}

void CanvasMenu::Policy() { OpenLink(kPolicyLink); }

void CanvasMenu::ShowInt() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->ShowInterstitialAd();
}

// Stores 1 under the key and sends the event even when there is no ad manager.
void CanvasMenu::ChooseModeWithAd(std::string_view key, const std::string& event) {
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    // Set before the ad is requested, so that an option left by an earlier request does not apply
    // to this one.
    ads->Option = static_cast<int>(RewardOption::Nothing);
    ads->ShowRewardedVideoAd();
  }
  // Stored whether or not the ad is watched.
  PlayerPrefs::SetInt(key, 1);
  SendEvent(event);
}

void CanvasMenu::PoliceMode() { ChooseModeWithAd(PrefKeys::kPoliceMode, "police_mode"); }

// Shares one key with PoliceMode: 1 there, 0 here. Going back to 0 requests no ad and sends no
// event.
void CanvasMenu::DrovaneMode() { PlayerPrefs::SetInt(PrefKeys::kPoliceMode, 0); }

void CanvasMenu::MultiplayerMode() { ChooseModeWithAd(PrefKeys::kMultiplayer, "multiplayer"); }

// The 0 side of the flag that MultiplayerMode and the direct path of LoadNextPanel set to 1.
void CanvasMenu::SingleMode() { PlayerPrefs::SetInt(PrefKeys::kMultiplayer, 0); }

void CanvasMenu::LoadNextPanel() {
  // With the switch on, only the simple loading panel appears and the stored multiplayer choice is
  // kept.
  if (RemoteSwitch("LoadGame")) {
    simpleLaoding->SetActive(true);
    SendEvent("User_Not_Direct_Load_Scene");
    return;
  }
  // Also taken before the remote configuration has arrived; this path always
  // turns the simulated multiplayer on.
  LoadSceneLaoding->SetActive(true);
  // Overwrites a 0 stored by SingleMode, so the player's choice does not survive this path.
  PlayerPrefs::SetInt(PrefKeys::kMultiplayer, 1);
  SendEvent("User_Direct_Load_Scene");
}

void CanvasMenu::LoadScene() {}

}  // namespace game
