// Tweens: timing, easing, time scale, completion, dead targets, cross-fades.
#include <gtest/gtest.h>
#include <functional>
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Runs `make` in frame `frame`: in its routine step, or at its end.
Routine InFrame(int64_t frame, bool atEnd, std::function<void()> make) {
  while (Time::frameCount() < frame) co_await NextFrame{};
  // Waiting first for the frame and then for its end lets one helper make a tween at two different
  // points of the same frame.
  if (atEnd) co_await WaitForEndOfFrame{};
  make();
}

class TweenTest : public testing_support::EngineTest {
 protected:
  Image* MakeImage() { return GameObject::Create("Img")->AddComponent<Image>(); }
  // A tween of a plain value from 0 to 1 over one second.
  TweenHandle Unit(float& value, Ease ease = Ease::Linear) {
    // The tween reads and writes value through references, so the caller's float must outlive it.
    // The ease is set explicitly because a tween's default is not linear.
    return Tween::Float([&value] { return value; }, [&value](float v) { value = v; }, 1, 1).SetEase(ease);
  }
};

TEST_F(TweenTest, ALinearFadeReachesItsEndExactlyAtItsDurationAndNotBefore) {
  Image* image = MakeImage();
  image->SetColor({1, 0.5f, 0.25f, 0.8f});
  TweenHandle fade = Tween::Fade(image, 0.3f, 1).SetEase(Ease::Linear);
  Frames(59);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_GT(image->color().a, 0.3f);
  // The alpha falls from 0.8 to 0.3, so one frame before the end a sixtieth of that 0.5 is left:
  // about 0.3083.
  EXPECT_NEAR(image->color().a, 0.3f + 0.5f / 60, 1e-4);
  Frames(1);
  EXPECT_EQ(image->color(), Color(1, 0.5f, 0.25f, 0.3f));  // exact, and only the alpha moved
  EXPECT_TRUE(fade.IsComplete());
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, ATweenCompletesInTheFirstFrameWhoseClockReadsItsStartPlusItsDuration) {
  // At 60 frames a second, made in frame 10 (whose clock reads 1/6 s).
  enum class Made { InRoutineStep, AtEndOfFrame, BetweenFrames };
  struct Case {
    const char* name;
    Made made;
    float delay, timeScale;
    bool realTime;
    int64_t completes;
  };
  // One second is 60 frames, so frame 10 gives 70. The delay of 0.5 s adds 30 frames, and at half
  // speed a second of game time takes 120, which gives 130. On real time the scale has no say and
  // it is 70 again.
  const Case cases[] = {
      {"in the routine step", Made::InRoutineStep, 0, 1, false, 70},
      {"at the end of the frame", Made::AtEndOfFrame, 0, 1, false, 70},
      {"between frames", Made::BetweenFrames, 0, 1, false, 70},
      {"with a delay", Made::InRoutineStep, 0.5f, 1, false, 100},
      {"at half speed", Made::InRoutineStep, 0, 0.5f, false, 130},
      {"on real time at half speed", Made::InRoutineStep, 0, 0.5f, true, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    // Set afresh in each case, so the half speed of one does not carry over to the next.
    Time::SetTimeScale(c.timeScale);
    float value = 0;
    int64_t completed = -1;
    auto make = [&] {
      // The handle is dropped at the end of the statement; the tween runs on without it.
      Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1)
          .SetDelay(c.delay)
          .SetUpdate(c.realTime)
          .OnComplete([&] { completed = Time::frameCount(); });
    };
    if (c.made == Made::BetweenFrames) {
      Frames(10);
      make();
    } else {
      MakeImage()->StartCoroutine(InFrame(10, c.made == Made::AtEndOfFrame, make));
    }
    // Stops one frame short of the expected one. Made between frames, the tween is at frame 10 by
    // now and 59 more are run; started through the routine, nothing has run yet and it is 69.
    Frames(static_cast<int>(c.completes - Time::frameCount()) - 1);
    EXPECT_EQ(completed, -1);
    EXPECT_LT(value, 1.0f);
    Frames(1);
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(value, 1.0f);
  }
}

TEST_F(TweenTest, EasesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // OutQuad is 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. The Back eases leave the range
  // from 0 to 1 on the way, InBack below and OutBack above by the same 0.0876975, yet they must
  // still meet the ends.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutBack, 1.0f, 1.0f},    {Ease::InBack, 1.0f, 1.0f},       {Ease::OutBack, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // The default ease is OutQuad, and a tween follows its curve.
  float value = 0;
  // Half a second in, OutQuad stands at 0.75, hence 7.5 of 10; a linear tween would read 5.
  Tween::Float([&] { return value; }, [&](float v) { value = v; }, 10, 1);
  Frames(30);
  EXPECT_NEAR(value, 7.5f, 1e-3);
  float back = 0;
  Unit(back, Ease::OutBack);
  Frames(42);  // 0.7 s: past the end value on the way back
  EXPECT_GT(back, 1.0f);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroWhileRealTimeOnesRun) {
  float game = 0, real = 0;
  TweenHandle g = Unit(game);
  TweenHandle r = Unit(real).SetUpdate(true);
  Time::SetTimeScale(0);
  Seconds(0.5);
  EXPECT_EQ(game, 0.0f);
  EXPECT_NEAR(real, 0.5f, 1e-3);
  Seconds(0.5);
  EXPECT_TRUE(r.IsComplete());
  EXPECT_TRUE(g.IsActive());
  // At double speed half a second of real time is a full second of game time, just enough for the
  // tween that has stood at 0 until now.
  Time::SetTimeScale(2);
  Seconds(0.5);
  EXPECT_TRUE(g.IsComplete());
  EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, TheCompletionCallbackRunsOnceAfterTheFinalValueInTheFrameItEnds) {
  float value = 0;
  int calls = 0;
  float seen = -1;
  int64_t frame = -1;
  Unit(value).OnComplete([&] {
    ++calls;
    seen = value;
    frame = Time::frameCount();
  });
  // Twice the duration, so that a second call to the callback would have time to show.
  Seconds(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 1.0f);
  EXPECT_EQ(frame, 60);
  // No duration: done at the next tween step, not at once.
  bool done = false;
  float instant = 0;
  // With a duration of 0 the setter is not called while the tween is being made: the value stays 0
  // until the next frame's step takes it to 4.
  Tween::Float([&] { return instant; }, [&](float v) { instant = v; }, 4, 0).OnComplete([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_EQ(instant, 0.0f);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(instant, 4.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
  Image* image = MakeImage();
  bool called = false;
  TweenHandle fade = Tween::Fade(image, 0, 1).OnComplete([&] { called = true; });
  Tween::FillAmount(image, 0, 0.5f);
  // Plain values tied to the object, by pointer or by handle.
  float a = 0, b = 0;
  GameObject* owner = image->gameObject();
  // The last argument ties a plain value to an object's life. Without it the tween would have no
  // target whose end could stop it.
  TweenHandle byPointer =
      Tween::Float([&] { return a; }, [&](float v) { a = v; }, 1, 1, owner).OnComplete([&] { called = true; });
  TweenHandle byRef = Tween::Float([&] { return b; }, [&](float v) { b = v; }, 1, 1, Ref<GameObject>(owner));
  Frames(10);
  // Ten frames in, all four tweens are still running, the shortest lasting 30. The two seconds
  // that follow would carry them past their ends if they had survived.
  Destroy(image->gameObject());
  Seconds(2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(fade.IsActive());
  // Ended and completed are separate states: a tween cut off by its target is neither active nor
  // complete.
  EXPECT_FALSE(fade.IsComplete());
  EXPECT_FALSE(byPointer.IsActive() || byRef.IsActive());
  EXPECT_LT(a, 1.0f);
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  fade.SetEase(Ease::InQuad).Kill(true);  // calls on an ended tween do nothing
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, KillingStopsWhereItIsOrCompletesAndTheStartIsReadAfterTheDelay) {
  Image* image = MakeImage();
  auto* rect = image->gameObject()->AddComponent<RectTransform>();
  TweenHandle fade = Tween::Fade(image, 0, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  TweenHandle move = Tween::AnchorPos(rect, {100, 0}, 5);
  float other = 0;
  TweenHandle unrelated = Tween::Float([&] { return other; }, [&](float v) { other = v; }, 1, 5);
  Frames(15);
  image->SetColor({1, 1, 1, 0.6f});  // still in its delay: this is where it starts from
  Frames(15);
  EXPECT_NEAR(image->color().a, 0.6f, 1e-3);
  Seconds(0.5);
  // The fade runs from the 0.6 set during the delay down to 0, so halfway it is at 0.3. Had it
  // read its start when it was made, the colour set in between would have been lost.
  EXPECT_NEAR(image->color().a, 0.3f, 1e-3);
  // Tweens are matched by the component they were made for. The move belongs to the RectTransform
  // of the same object and is therefore not counted or stopped.
  EXPECT_EQ(Tween::KillAll(image), 1);  // only the tweens of that target
  EXPECT_TRUE(move.IsActive());
  const float stopped = image->color().a;
  Frames(10);
  EXPECT_EQ(image->color().a, stopped);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fade.IsComplete());
  bool called = false;
  // Kill(true) jumps to the end value and runs the completion callback; plain Kill, used on the
  // move below, leaves the value where it stands.
  unrelated.OnComplete([&] { called = true; }).Kill(true);
  EXPECT_TRUE(called);
  EXPECT_EQ(other, 1.0f);
  EXPECT_TRUE(unrelated.IsComplete());
  move.Kill();
  EXPECT_LT(rect->anchoredPosition().x, 100.0f);
}

TEST_F(TweenTest, ACrossFadeMovesTheRenderedAlphaApartFromTheColour) {
  Image* image = MakeImage();
  Tween::Fade(image, 0, 1).SetEase(Ease::Linear);
  image->CrossFadeAlpha(0.5f, 1, true);
  Seconds(0.5);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3);
  // The cross-fade has its own multiplier, going from 1 to 0.5, so it is at 0.75 halfway while the
  // colour's alpha is at 0.5.
  EXPECT_NEAR(image->crossFadeAlpha(), 0.75f, 1e-3);
  Tween::KillAll(image);  // stops the colour tween, not the cross-fade
  Time::SetTimeScale(0);  // and the cross-fade runs on real time
  Seconds(0.5);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3);
  EXPECT_EQ(image->crossFadeAlpha(), 0.5f);
  // What is drawn is the product of the two: 0.5 from the stopped colour tween times 0.5 from the
  // finished cross-fade.
  EXPECT_NEAR(image->renderedAlpha(), 0.25f, 1e-3);
}

}  // namespace
