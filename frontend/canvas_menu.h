#pragma once
// The main menu: coin balance, mode choice, the next-panel button, exit
// dialog, links and the interstitial button. Every operation but BtnSound
// is bound to a button; the level grid calls BtnSound through `instance`.
#include <string>
#include <string_view>
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class CanvasMenu : public Component {
 public:
  static void Describe(TypeBuilder<CanvasMenu>& t);

  // The menu that woke last.
  static inline Ref<CanvasMenu> instance;

  Ref<GameObject> dailMainMenu;
  Ref<GameObject> dailExit;
  AudioClip buttonSound;
  Ref<Text> CoinText;
  Ref<GameObject> LoadSceneLaoding;  // the direct path's loader
  Ref<GameObject> simpleLaoding;     // the loader taken when "LoadGame" is on

  void Awake() override;
  void Start() override;

  void BtnPlay(Ref<GameObject> obj);
  void BtnExit(Ref<GameObject> obj);
  void BtnMainMenu();
  void BtnExitYes();
  void BtnExitNo();
  void BtnSound();
  void RateNow();
  void MoreGames();
  void Policy();
  void ShowInt();
  void PoliceMode();
  void DrovaneMode();
  void MultiplayerMode();
  void SingleMode();
  void LoadNextPanel();
  void LoadScene();

 private:
  void Click();
  // A mode that plays a rewarded ad (granting nothing) and is stored at once.
  void ChooseModeWithAd(std::string_view key, const std::string& event);

  Ref<AudioSource> audioSource;
};

}  // namespace game
