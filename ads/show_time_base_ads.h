#pragma once
// The countdown interstitial cycle: after every 42 counted seconds of play
// an on-screen countdown ("AD 3", "AD 2", "AD 1") announces an
// interstitial, then 2 seconds pass and the next countdown begins: a request
// 45 s after the cycle starts and then every 47 s. Seconds count only while
// the panel test passes: the level panel is active and no pause panel is.
// A service object: the first one that wakes lives on across scene loads,
// later copies destroy themselves (handing it the panels of their scene in
// place of those that went with an earlier one).
#include <string>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class ShowTimeBaseAds : public Component {
 public:
  static void Describe(TypeBuilder<ShowTimeBaseAds>& t);

  static ShowTimeBaseAds* Instance() { return instance_.get(); }

  Ref<GameObject> countdownPanel;  // shown during the on-screen countdown
  Ref<Text> countdownText;         // "AD " + the seconds left
  Ref<GameObject> levelPanel;      // counting needs it active
  std::vector<Ref<GameObject>> pausePanels;  // any of them active holds the count
  bool pauseWhenAnyPanelActive = true;
  bool pauseWhenLevelPanelInactive = true;
  bool isCountdownActive = false;
  bool isLifetimeTimerRunning = false;
  bool isTimerPaused = false;  // raised while a hold lasts; a manual pause raises it too

  void Awake() override;
  void Start() override;

  // Buttons and tools.
  void ShowTimeBasedAd();  // one countdown now, unless one runs
  void SkipCountdown();    // the interstitial now; the cycle goes on after its gap
  void ResetLifetimeTimer();
  void StopLifetimeTimer();
  void RestartLifetimeTimer();
  // Only the flag: a manual pause does not hold the count.
  void PauseTimer();
  void ResumeTimer();
  bool IsCountdownActive() const { return isCountdownActive; }
  bool IsLifetimeTimerRunning() const { return isLifetimeTimerRunning; }
  bool IsTimerPaused() const { return isTimerPaused; }
  std::vector<std::string> GetActivePausePanels() const;
  bool IsPanelActive(const std::string& panelName) const;

  // The same on Instance; without one, an error line (and false).
  static void ShowAdWithCountdown();
  static void ResetTimer();
  static void StopTimer();
  static void RestartTimer();
  static void PauseTimerStatic();
  static void ResumeTimerStatic();
  static bool IsTimerPausedStatic();

 private:
  static inline Ref<ShowTimeBaseAds> instance_;

  void StartLifetimeTimer();
  Routine LifetimeTimerLoop();
  RoutineHandle StartCountdown();
  Routine Countdown();
  void EndCountdown();
  bool PanelTestPasses() const;
  std::string FirstActivePausePanel() const;
  void ShowCountdownPanel(bool shown) const;
  void ShowAdDirectly();
  void TakePanelsOf(const ShowTimeBaseAds& copy);

  RoutineHandle cycle_;
  RoutineHandle countdown_;
  bool copy_ = false;  // a later copy, destroyed on waking
};

}  // namespace game
