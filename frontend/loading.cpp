/*
 * Drives the loading screen through one coroutine and a polling callback that share the `async`
 * handle. Start runs the coroutine, which begins the load with activation held back, waits, and
 * calls _Loading. That method invokes itself again after a fill tween until the load is ready,
 * then lets the scene switch when the last tween completes. The banner-only kind leaves the
 * coroutine early and does not touch the handle.
 */
#include "frontend/loading.h"

#include "ads/admob_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
// Progress at which an asynchronous load with activation held back is loaded and waiting.
constexpr float kLoaded = 0.9f;
constexpr float kFillSeconds = 1;
constexpr float kRepollSeconds = 0.5f;
constexpr float kSplashSlowFillSeconds = 15;

void ShowBanner() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->ShowRectBannerAd();
}
void HideBanner() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->HideRectBannerAd();
}
}  // namespace

void Loading::Describe(TypeBuilder<Loading>& t) {
  t.Field("sceneToLoad", &Loading::sceneToLoad);
  t.Field("fillImag", &Loading::fillImag);
  t.Field("onlyRect", &Loading::onlyRect);
  t.Field("isSplash", &Loading::isSplash);
  t.Method("startagain", &Loading::startagain);
  t.Method("_Loading", &Loading::_Loading);
  t.Method("_Loading1", &Loading::_Loading1);
}

void Loading::OnEnable() {
  if (Image* bar = fillImag.get()) {
    bar->SetFillAmount(0);
  } else {
    Debug::LogError("Loading screen has no fill bar (fillImag): it cannot follow the load and will not switch", this);
  }
  ShowBanner();
}

void Loading::OnDisable() { HideBanner(); }

void Loading::Start() { StartCoroutine(LoadingRoutine()); }

void Loading::startagain() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->StartCoroutine(LoadingRoutine());
}

Routine Loading::LoadingRoutine() {
  // The scaled waits below would not finish if time were still stopped by a pause.
  Time::SetTimeScale(1);
  if (onlyRect) {
    ShowBanner();
    Tween::FillAmount(fillImag.get(), 1, kFillSeconds);
    co_await WaitForSecondsRealtime(1.5);
    HideBanner();
    gameObject()->SetActive(false);
    co_return;
  }
  // Run again (startagain) while this loader's load is still under way, it
  // goes on with that load: a second one would wait behind it.
  if (!async || async->isDone() || !async->error().empty() || async->sceneName() != sceneToLoad) {
    async = SceneManager::LoadSceneAsync(sceneToLoad);
    // Held back before the waits, or the scene could switch before the bar is full.
    async->SetAllowSceneActivation(false);
  }
  if (isSplash) {
    _Loading1();
    co_await WaitForSeconds(10);
    ShowBanner();
    co_await WaitForSeconds(5);
  } else {
    co_await WaitForSeconds(0.1);
  }
  _Loading();
}

bool Loading::Ready() const { return async && async->progress() >= kLoaded; }

void Loading::_Loading() {
  if (!async) return;  // called by name before the load started
  if (Ready()) {
    // The callback holds the shared handle rather than the loader, so the switch does not depend
    // on the loader still existing.
    Tween::FillAmount(fillImag.get(), 1, kFillSeconds).OnComplete([op = async] { op->SetAllowSceneActivation(true); });
    return;
  }
  // One poll takes about 1.5 seconds, 1 for the fill and 0.5 before the next call. The reference
  // is checked because the loader may be gone by then.
  Tween::FillAmount(fillImag.get(), async->progress(), kFillSeconds).OnComplete([self = Ref<Loading>(this)] {
    if (Loading* loader = self.get()) loader->Invoke("_Loading", kRepollSeconds);
  });
}

// The slow fill's 15 seconds match the splash's waits of 10 and 5.
void Loading::_Loading1() { Tween::FillAmount(fillImag.get(), 1, Ready() ? kFillSeconds : kSplashSlowFillSeconds); }

}  // namespace game
