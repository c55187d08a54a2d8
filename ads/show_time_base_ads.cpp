/*
 * Runs two nested coroutines: an outer loop, held in cycle_, that awaits one countdown after
 * another, and the countdown itself, held in countdown_, which ends by asking AdmobManager for an
 * interstitial. Separate handles let a skip or reset end the countdown while the loop lives on,
 * and let a stop end both. The countdown tests the panels before each second it counts. The static
 * calls forward to the one live instance that Awake keeps across scenes.
 */
#include "ads/show_time_base_ads.h"

#include "ads/admob_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// With no holds, requests fall 45, 92 and 139 seconds after the start: 42 + 3 counted, then 2 more
// before each new count.
constexpr int kCountedSeconds = 42;
constexpr int kOnScreenSeconds = 3;
constexpr double kGapSeconds = 2;

// An empty reference, or one whose object is gone, counts as inactive, so a pause panel lost with
// its scene cannot hold the count.
bool Active(const Ref<GameObject>& panel) {
  GameObject* go = panel.get();
  return go && go->activeInHierarchy();
}

// Taking a pointer to member lets the six static calls without a result share one null test and
// one error line.
void ForInstance(void (ShowTimeBaseAds::*op)()) {
  if (ShowTimeBaseAds* cycle = ShowTimeBaseAds::Instance())
    (cycle->*op)();
  else
    Debug::LogError("ShowTimeBaseAds.Instance is null! Make sure ShowTimeBaseAds is in the scene.");
}

}  // namespace

void ShowTimeBaseAds::Describe(TypeBuilder<ShowTimeBaseAds>& t) {
  t.Field("countdownPanel", &ShowTimeBaseAds::countdownPanel);
  t.Field("countdownText", &ShowTimeBaseAds::countdownText);
  t.Field("levelPanel", &ShowTimeBaseAds::levelPanel);
  t.Field("pausePanels", &ShowTimeBaseAds::pausePanels);
  t.Field("pauseWhenAnyPanelActive", &ShowTimeBaseAds::pauseWhenAnyPanelActive);
  t.Field("pauseWhenLevelPanelInactive", &ShowTimeBaseAds::pauseWhenLevelPanelInactive);
  t.Method("ShowTimeBasedAd", &ShowTimeBaseAds::ShowTimeBasedAd);
  t.Method("SkipCountdown", &ShowTimeBaseAds::SkipCountdown);
  t.Method("ResetLifetimeTimer", &ShowTimeBaseAds::ResetLifetimeTimer);
  t.Method("StopLifetimeTimer", &ShowTimeBaseAds::StopLifetimeTimer);
  t.Method("RestartLifetimeTimer", &ShowTimeBaseAds::RestartLifetimeTimer);
  t.Method("PauseTimer", &ShowTimeBaseAds::PauseTimer);
  t.Method("ResumeTimer", &ShowTimeBaseAds::ResumeTimer);
}

void ShowTimeBaseAds::Awake() {
  if (ShowTimeBaseAds* live = instance_.get(); live && live != this) {
    // Must come before Destroy, while the copy's references can still be read.
    live->TakePanelsOf(*this);
    // Start tests this, so a copy that still gets its Start call neither touches the panel nor
    // runs a second cycle.
    copy_ = true;
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  DontDestroyOnLoad(gameObject());
}

void ShowTimeBaseAds::TakePanelsOf(const ShowTimeBaseAds& copy) {
  // The live cycle outlives the scene its panels were in; a later scene's
  // copy brings that scene's panels. What lives under the copy goes with it.
  const Transform* copyRoot = copy.transform();
  const auto outsideCopy = [copyRoot](const GameObject* go) {
    return go && !go->transform()->IsChildOf(copyRoot);
  };
  if (!levelPanel.get() && outsideCopy(copy.levelPanel.get())) levelPanel = copy.levelPanel;
  // The pause list is replaced whole or not at all: with one of three old panels still alive, the
  // old list stays and the copy's is ignored.
  bool anyPausePanel = false;
  for (const Ref<GameObject>& panel : pausePanels) anyPausePanel = anyPausePanel || panel.get();
  if (!anyPausePanel) {
    pausePanels.clear();
    for (const Ref<GameObject>& panel : copy.pausePanels) {
      if (outsideCopy(panel.get())) pausePanels.push_back(panel);
    }
  }
  if (!countdownPanel.get() && outsideCopy(copy.countdownPanel.get())) countdownPanel = copy.countdownPanel;
  Text* text = copy.countdownText.get();
  if (!countdownText.get() && text && outsideCopy(text->gameObject())) countdownText = copy.countdownText;
}

void ShowTimeBaseAds::Start() {
  if (copy_) return;
  // Hides a panel that the scene left active, before the first count begins.
  ShowCountdownPanel(false);
  StartLifetimeTimer();
}

void ShowTimeBaseAds::StartLifetimeTimer() {
  // A second loop would keep ending the first one's countdowns through StartCountdown, so a
  // repeated start is refused.
  if (isLifetimeTimerRunning) {
    Debug::Log("Lifetime timer already running");
    return;
  }
  isLifetimeTimerRunning = true;
  cycle_ = StartCoroutine(LifetimeTimerLoop());
}

Routine ShowTimeBaseAds::LifetimeTimerLoop() {
  while (isLifetimeTimerRunning) {
    // Resumes when the countdown finishes or is stopped, so after a skip or reset the loop goes on
    // to the gap and then a fresh count.
    co_await StartCountdown();
    co_await WaitForSeconds(kGapSeconds);
    Debug::Log("Timer reset - starting new 45-second cycle");
  }
}

RoutineHandle ShowTimeBaseAds::StartCountdown() {
  // Keeps at most one countdown running. The older one is ended before its handle is overwritten,
  // or nothing could stop it any more.
  EndCountdown();
  countdown_ = StartCoroutine(Countdown());
  return countdown_;
}

void ShowTimeBaseAds::EndCountdown() {
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdown_ = {};
}

Routine ShowTimeBaseAds::Countdown() {
  isCountdownActive = true;
  for (int left = kCountedSeconds; left > 0; --left) {
    // Tested once before each second, so a panel opened mid-second holds the count from the next
    // one. A hold that begins with 20 left resumes with 20 left.
    if (!PanelTestPasses()) {
      isTimerPaused = true;
      co_await WaitUntil([this] { return PanelTestPasses(); });
      isTimerPaused = false;
    }
    co_await WaitForSeconds(1);
  }
  ShowCountdownPanel(true);
  for (int left = kOnScreenSeconds; left > 0; --left) {
    // The same hold, with the countdown panel hidden meanwhile. Held at 2, the panel comes back,
    // "AD 2" is written and then gets its full second.
    if (!PanelTestPasses()) {
      Debug::Log("Countdown paused - Panel state changed. " + std::to_string(left) +
                 " seconds remaining. Active panel: " + FirstActivePausePanel());
      isTimerPaused = true;
      ShowCountdownPanel(false);
      co_await WaitUntil([this] { return PanelTestPasses(); });
      Debug::Log("Countdown resumed - Panel conditions met again");
      isTimerPaused = false;
      ShowCountdownPanel(true);
    }
    if (Text* text = countdownText.get()) text->SetText("AD " + std::to_string(left));
    Debug::Log("Ad countdown UI: " + std::to_string(left));
    co_await WaitForSeconds(1);
  }
  // Reached only when the countdown runs to its end. Whoever stops it early must hide the panel
  // and clear the flag, as the skip, reset and stop methods do.
  ShowCountdownPanel(false);
  isCountdownActive = false;
  // Whatever the panels say now: the announced ad comes.
  ShowAdDirectly();
}

bool ShowTimeBaseAds::PanelTestPasses() const {
  bool levelAllows = true;
  if (pauseWhenLevelPanelInactive) {
    // A missing level panel lets the count go on, whereas one that exists but is inactive holds
    // it.
    if (levelPanel.get())
      levelAllows = Active(levelPanel);
    else
      Debug::LogWarning("Level panel reference is null - timer will not pause based on level panel");
  }
  bool noPausePanel = true;
  if (pauseWhenAnyPanelActive) {
    for (const Ref<GameObject>& panel : pausePanels) noPausePanel = noPausePanel && !Active(panel);
  }
  return levelAllows && noPausePanel;
}

// For the log line only: gives "None" when the level panel alone caused the hold.
std::string ShowTimeBaseAds::FirstActivePausePanel() const {
  for (const Ref<GameObject>& panel : pausePanels) {
    if (Active(panel)) return panel->name();
  }
  return "None";
}

void ShowTimeBaseAds::ShowCountdownPanel(bool shown) const {
  if (GameObject* panel = countdownPanel.get()) panel->SetActive(shown);
}

void ShowTimeBaseAds::ShowAdDirectly() {
  AdmobManager* ads = AdmobManager::Instance.get();
  if (!ads) {
    Debug::LogError("AdMobManager.Instance is null! Cannot show ad.");
    return;
  }
  Debug::Log("Showing interstitial ad via AdMobManager");
  ads->ShowInterstitialAd();
}

void ShowTimeBaseAds::ShowTimeBasedAd() {
  if (countdown_.IsRunning()) {
    Debug::Log("Countdown already active, ignoring request");
    return;
  }
  StartCountdown();
}

void ShowTimeBaseAds::SkipCountdown() {
  // Ended before the request, so the countdown cannot ask for a second ad. With no countdown
  // running, the ad is requested all the same.
  EndCountdown();
  ShowCountdownPanel(false);
  isCountdownActive = false;
  ShowAdDirectly();
  ResetLifetimeTimer();
}

// Leaves cycle_ and isLifetimeTimerRunning alone: a running loop starts the next count after its
// gap, and a stopped one stays stopped.
void ShowTimeBaseAds::ResetLifetimeTimer() {
  EndCountdown();
  isCountdownActive = false;
  ShowCountdownPanel(false);
  Debug::Log("Lifetime timer reset - starting new cycle");
}

void ShowTimeBaseAds::StopLifetimeTimer() {
  isLifetimeTimerRunning = false;
  // Clearing the flag is not enough: a loop still in its gap would find the flag raised again by
  // RestartLifetimeTimer and run beside the new one.
  if (cycle_.IsRunning()) StopCoroutine(cycle_);
  cycle_ = {};
  EndCountdown();
  isCountdownActive = false;
  ShowCountdownPanel(false);
  Debug::Log("Lifetime timer stopped");
}

void ShowTimeBaseAds::RestartLifetimeTimer() {
  StopLifetimeTimer();
  StartLifetimeTimer();
}

void ShowTimeBaseAds::PauseTimer() {
  // Outside a countdown, as in the gap, or with the flag already raised, nothing changes.
  if (!countdown_.IsRunning() || isTimerPaused) return;
  isTimerPaused = true;
  Debug::Log("Timer manually paused");
}

void ShowTimeBaseAds::ResumeTimer() {
  if (!countdown_.IsRunning() || !isTimerPaused) return;
  isTimerPaused = false;
  Debug::Log("Timer manually resumed");
}

// Lists the active panels in list order, even when pauseWhenAnyPanelActive is off.
std::vector<std::string> ShowTimeBaseAds::GetActivePausePanels() const {
  std::vector<std::string> names;
  for (const Ref<GameObject>& panel : pausePanels) {
    if (Active(panel)) names.push_back(panel->name());
  }
  return names;
}

bool ShowTimeBaseAds::IsPanelActive(const std::string& panelName) const {
  for (const Ref<GameObject>& panel : pausePanels) {
    // Names need not be unique: the search goes on past an inactive panel of the same name.
    if (Active(panel) && panel->name() == panelName) return true;
  }
  return false;
}

void ShowTimeBaseAds::ShowAdWithCountdown() { ForInstance(&ShowTimeBaseAds::ShowTimeBasedAd); }
void ShowTimeBaseAds::ResetTimer() { ForInstance(&ShowTimeBaseAds::ResetLifetimeTimer); }
void ShowTimeBaseAds::StopTimer() { ForInstance(&ShowTimeBaseAds::StopLifetimeTimer); }
void ShowTimeBaseAds::RestartTimer() { ForInstance(&ShowTimeBaseAds::RestartLifetimeTimer); }
void ShowTimeBaseAds::PauseTimerStatic() { ForInstance(&ShowTimeBaseAds::PauseTimer); }
void ShowTimeBaseAds::ResumeTimerStatic() { ForInstance(&ShowTimeBaseAds::ResumeTimer); }

bool ShowTimeBaseAds::IsTimerPausedStatic() {
  // ForInstance takes only methods without a result, so this call makes its own null test.
  ShowTimeBaseAds* cycle = Instance();
  if (!cycle) {
    Debug::LogError("ShowTimeBaseAds.Instance is null! Make sure ShowTimeBaseAds is in the scene.");
    return false;
  }
  return cycle->IsTimerPaused();
}

}  // namespace game
