// Timed routines and delayed calls, in game time and real time.
#include <gtest/gtest.h>
#include "platform/engine/time.h"
#include "tests/platform/probe_components.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Runs routines whose steps are written into `events` with the game time.
class Runner : public Component {
 public:
  // Invoke and its relatives find methods by the names given here, so a method left out cannot be
  // called with a delay.
  static void Describe(TypeBuilder<Runner>& t) {
    t.Method("Tick", &Runner::Tick);
    t.Method("Other", &Runner::Other);
  }
  std::vector<std::string> events;
  void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }

  Routine Wait(double seconds, bool real) {
    Mark("begin");
    if (real) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    Mark("end");
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      Mark("frame");
    }
  }
  // The routine reads the flag on later frames, long after this call has returned, so the
  // pointed-to bool must outlive the routine.
  Routine Until(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    Mark("until");
  }
  Routine Outer(RoutineHandle inner) {
    co_await inner;
    Mark("outer");
  }
  void Tick() { Mark("tick"); }
  void Other() { Mark("other"); }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Register<Runner>("Runner");
    runner = GameObject::Create("runner")->AddComponent<Runner>();
  }
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  struct Case {
    float scale;
    bool real;
    double seconds;
    bool ended;
  };
  const Case cases[] = {
      {1.0f, false, 1.0, true},   // 60 frames of 1/60 s
      {0.0f, false, 1.0, false},  // game time stands still
      {0.0f, true, 1.0, true},    // real time runs on
      {0.5f, false, 1.0, false},  // only half a game second passed
      {1.0f, false, 0.0, true},   // a zero wait resumes on the next frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " real " << c.real << " seconds " << c.seconds);
    runner->events.clear();
    Time::SetTimeScale(c.scale);
    // The frame count runs on from case to case, so the expected end is counted from here.
    const int64_t start = Time::frameCount();
    runner->StartCoroutine(runner->Wait(c.seconds, c.real));
    ASSERT_EQ(runner->events.size(), 1u);  // ran at once up to its wait
    Seconds(1.0);
    EXPECT_EQ(runner->events.size() == 2, c.ended);
    if (c.ended && c.seconds > 0) {
      // One second at 1/60 s a frame is 60 frames. Frames are counted at time scale 0 too, so the
      // real-time wait ends on the same frame.
      EXPECT_EQ(runner->events[1], "end@" + std::to_string(start + 60));
    }
    if (c.seconds == 0) {
      EXPECT_EQ(runner->events[1], "end@" + std::to_string(start + 1));
    }
    // The waits that never ended would otherwise go on and write into the events of the next case.
    runner->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, NextFrameUntilAndWaitingForAnotherRoutine) {
  bool flag = false;
  RoutineHandle frames = runner->StartCoroutine(runner->Frames(2));
  runner->StartCoroutine(runner->Outer(frames));
  runner->StartCoroutine(runner->Until(&flag));
  Frames(3);
  // Frames(2) marks frames 1 and 2 and ends there. Outer, waiting on its handle, goes on within
  // frame 2 and not a frame later, while Until still sees a false flag.
  EXPECT_EQ(runner->events, (std::vector<std::string>{"frame@1", "frame@2", "outer@2"}));
  EXPECT_FALSE(frames.IsRunning());
  flag = true;
  Frames(1);
  // Three frames have already run, so the changed flag is noticed on the fourth.
  EXPECT_EQ(runner->events.back(), "until@4");
}

TEST_F(RoutineTest, StoppingByHandleOrAllAndEndingWithTheHost) {
  RoutineHandle a = runner->StartCoroutine(runner->Wait(0.5, false));
  RoutineHandle b = runner->StartCoroutine(runner->Wait(0.5, false));
  runner->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  runner->gameObject()->SetActive(false);  // deactivation ends every routine of the object
  EXPECT_FALSE(b.IsRunning());
  // Active again before the half second is over, yet the ended routines are not taken up where
  // they stopped.
  runner->gameObject()->SetActive(true);
  Seconds(1);
  EXPECT_EQ(runner->events.size(), 2u);  // the two begins, no end
  // A default-made Routine has no body to run, and starting it gives a handle that tests false.
  EXPECT_FALSE(runner->StartCoroutine(Routine()));
}

TEST_F(RoutineTest, ARoutineHostedElsewhereOutlivesItsOwnersDeactivationButNotItsDestruction) {
  Runner* host = GameObject::Create("host")->AddComponent<Runner>();
  // The routine's body belongs to the runner and writes into its events, but the other object
  // hosts it, so switching the runner off does not end it.
  RoutineHandle h = host->StartCoroutine(runner->Wait(0.5, false));
  runner->gameObject()->SetActive(false);
  Seconds(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(runner->events.back(), "end@30");
  runner->gameObject()->SetActive(true);
  h = host->StartCoroutine(runner->Wait(0.5, false));
  Destroy(runner->gameObject());
  Seconds(1);  // resuming would touch a freed object; it must end instead
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  runner->gameObject()->SetActive(false);
  EXPECT_FALSE(runner->StartCoroutine(runner->Wait(1, false)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, DelayedCallsByNameAreKeptApartAndCancelledByName) {
  runner->Invoke("Tick", 0.5f);
  runner->Invoke("Tick", 0.5f);  // not merged
  runner->Invoke("Other", 0.25f);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  Seconds(1);
  // At 60 frames a second 0.25 s is frame 15 and 0.5 s is frame 30. The two equal calls stay two
  // separate ones.
  EXPECT_EQ(runner->events, (std::vector<std::string>{"other@15", "tick@30", "tick@30"}));
  EXPECT_FALSE(runner->IsInvoking());
  runner->events.clear();
  runner->Invoke("Tick", 0.5f);
  runner->Invoke("Other", 0.5f);
  runner->CancelInvoke("Tick");
  EXPECT_FALSE(runner->IsInvoking("Tick"));
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_TRUE(runner->events.empty());  // game time stood still
  Time::SetTimeScale(1);
  Seconds(1);
  // The first second ended at frame 60, the second with time stopped at frame 120, and 0.5 s of
  // game time adds 30 frames: 150.
  EXPECT_EQ(runner->events, (std::vector<std::string>{"other@150"}));
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirComponentAndUnknownNamesAreReported) {
  runner->InvokeRepeating("Tick", 0.1f, 0.1f);
  // Calls fall due at 0.1, 0.2 and 0.3 s. Stopping halfway to the fourth keeps rounding from
  // changing the count.
  Seconds(0.35);
  EXPECT_EQ(runner->events.size(), 3u);
  Destroy(runner->gameObject());
  Seconds(1);
  // The runner is destroyed by now, so the world is asked for pending calls and not the component.
  EXPECT_FALSE(world().IsInvoking(nullptr, std::nullopt));
  GameObject::Create("x")->AddComponent<Runner>()->Invoke("NoSuchMethod", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchMethod"));
}

}  // namespace
