#pragma once
// One visit to the gameplay scene: places the player at the stored start
// point, fades in, hides the mission briefing, serves the in-game buttons
// (pause, settings, start points, horn and siren) and owns the two result
// dialogs and the ways out of the scene (Next, Replay, Main menu).
#include <functional>
#include <string>
#include <vector>
#include "platform/audio/audio_source.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class GameManager : public Component {
 public:
  static void Describe(TypeBuilder<GameManager>& t);

  // The manager that woke last; read by level play and the bot players.
  static inline Ref<GameManager> instance;

  std::vector<Ref<Transform>> allStartPosition;
  Ref<GameObject> dailPause;
  Ref<GameObject> dailGamePlay;  // the in-game interface
  Ref<GameObject> dailGameOver;
  Ref<GameObject> dialLevelComplete;
  Ref<GameObject> pnWait;  // covers the screen with its image while the scene starts and is left
  Ref<GameObject> pnSetting;
  Ref<GameObject> nextBtn;
  Ref<RectTransform> msnPanel;  // the mission briefing
  Ref<Text> gameMsgs;
  std::vector<std::string> MSg;  // entry Level - 1 belongs to level Level
  AudioClip horn;
  AudioClip siren;
  Ref<GameObject> multiplayer;  // root of the bot players
  Ref<Transform> player;
  std::vector<float> m_leftTime;  // seconds per level, indexed like MSg

  float currentHealth = 1;  // spent by DamagingCar
  int c = 0;                // successful moves to a start point in this visit

  void Awake() override;
  void Start() override;

  void ChangePosition(int pos);
  void HideMsnBriefingNow();
  void ShowMsnBriefing() {}
  void BtnMoreGames() {}
  void BtnRateGame() {}
  void BtnPause();
  void BtnResume();
  void SettingBtn();
  // The three control schemes: the choice is neither stored nor passed on.
  void Steering();
  void Arrows();
  void Accelrometer();
  void NextBtn();
  void BtnReplay();
  void BtnMainMenu();
  void LevelComplete();
  void GameOver();
  void DamagingCar(float damage);
  void KilledPerson();
  int GetLeftMinutes() const;
  int GetLeftSeconds() const;
  // The button is not used.
  void SirenPlay(Button* button);
  void HornPlay(Button* button);
  void DelayedCall(std::function<void()> action, float time);

  // Writes the current level's message entry, when the level has one, and
  // shows it on the message line.
  void SetLevelMessage(const std::string& text);

 private:
  // The start point at `index`, or null when there is none.
  Transform* StartPoint(int index) const;
  void PlacePlayer(const Transform& at) const;
  void FadeIn();
  void ShowWaitPanelOpaque();
  void ShowLevelMessage();
  void PlayOnce(const AudioClip& clip, const char* what);
  void RequestInterstitial();
  Routine HideBriefingLater();
  Routine ShowWaitPanelLater();
  Routine CallLater(std::function<void()> action, float time);

  Ref<AudioSource> _audiosrc;
};

}  // namespace game
