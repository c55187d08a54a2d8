// The shape every SDK stand-in shares: latencies on the run's clock, the
// hand-over to the main thread, settling between frames and shutting down.
#include <atomic>
#include <chrono>
#include "platform/engine/main_thread.h"
#include "platform/engine/run_clock.h"
#include "platform/sdk/sdk_host.h"
#include "platform/sdk/sdk_runtime.h"
#include "tests/sdk/sdk_fixture.h"

using namespace engine;
using namespace sdk_tests;

namespace {

// Checks how SdkRuntime runs tasks on its worker and hands results to the main thread, on a clock
// that moves only with frames except in the wall-clock test. A task with a latency runs in the
// settle after the frame that reaches its due time; what it hands over waits for the next frame.
// Timeline lines show both order and thread, and resets counts the runs of the callback given to
// the runtime.
class RuntimeTest : public SdkTest {
 protected:
  SdkRuntime runtime{"Test SDK", [this] { ++resets; }};
  int resets = 0;
  Timeline timeline;
};

TEST_F(RuntimeTest, ALatencyPassesWithTheRunsFramesOnTheWorkerWhateverTheTimeScale) {
  Time::SetTimeScale(0);
  runtime.PostAfter(0.1, [this] { timeline.Add("done"); });
  ASSERT_TRUE(SdkHost::SettleAll(std::chrono::seconds(5)));
  EXPECT_TRUE(timeline.Entries().empty());  // no idle waiting: the clock has not moved
  SettledFrames(5);                           // 0.083 s
  EXPECT_TRUE(timeline.Entries().empty());
  SettledFrames(1);  // 0.1 s, at the end of the frame that reaches it
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"done (sdk thread)"});
  EXPECT_DOUBLE_EQ(RunClock::Now(), Time::unscaledTimeAsDouble());
}

TEST_F(RuntimeTest, TasksRunByDueTimeAndInPostOrderWhenDueTogether) {
  // Posted first but due last. 4 frames make 0.067 s, past both 0.01 and 0.05, and the two tasks
  // due together keep the order they were posted in.
  runtime.PostAfter(0.05, [this] { timeline.Add("late"); });
  runtime.PostAfter(0.01, [this] { timeline.Add("first"); });
  runtime.PostAfter(0.01, [this] { timeline.Add("second"); });
  runtime.Post([this] { timeline.Add("at once"); });
  ASSERT_TRUE(runtime.Settle(std::chrono::seconds(5)));
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"at once (sdk thread)"});
  SettledFrames(4);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"first (sdk thread)", "second (sdk thread)",
                                                       "late (sdk thread)"}));
}

TEST_F(RuntimeTest, ResultsReachTheMainThreadAtTheNextFramesHandOverBeforeAnyComponent) {
  AppProbe* probe = MakeProbe(timeline);
  runtime.PostAfter(0.01, [this, probe] {
    runtime.ToMainThread([this, probe] { timeline.Add("result 1 after " + std::to_string(probe->updates)); });
    runtime.ToMainThread([this, probe] { timeline.Add("result 2 after " + std::to_string(probe->updates)); });
  });
  SettledFrames(1);  // the latency ends with this frame; its results wait for the next
  EXPECT_TRUE(timeline.Entries().empty());
  SettledFrames(1);
  // Frame 1 ends at 0.0167 s, past the 0.01 s latency, and its closing settle queues both results.
  // Frame 2 delivers them before its own Update, so the probe still counts 1.
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"result 1 after 1", "result 2 after 1"}));
}

TEST_F(RuntimeTest, ShutdownDropsEveryPendingCallbackAndResetsOnceJoined) {
  std::atomic<bool> running{false};
  runtime.Post([&] {
    running = true;
    // Still running when the shutdown comes: it finishes, its hand-over does not arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    runtime.ToMainThread([this] { timeline.Add("late result"); });
    runtime.PostAfter(0, [this] { timeline.Add("late task"); });
  });
  runtime.PostAfter(0.5, [this] { timeline.Add("pending task"); });
  while (!running) std::this_thread::yield();
  // Only the increase is checked, whatever the fixture's setup has counted before.
  const int resetsBefore = resets;
  SdkHost::ShutdownAll();
  EXPECT_EQ(resets, resetsBefore + 1);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
  // Goes past the 0.5 s of the pending task, which would show here if it had been kept.
  SettledSeconds(1);
  EXPECT_TRUE(timeline.Entries().empty());
  runtime.Post([this] { timeline.Add("after"); });  // and it takes work again
  ASSERT_TRUE(runtime.Settle(std::chrono::seconds(5)));
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"after (sdk thread)"});
}

TEST_F(RuntimeTest, SettlingWaitsForWorkOneStandInGivesAnother) {
  SdkRuntime other{"Other SDK", nullptr};
  runtime.PostAfter(0.01, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    other.Post([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      runtime.Post([this] { timeline.Add("third"); });
    });
  });
  // The work goes from runtime to other and back within a single frame, so settling must go on
  // until both are idle; one pass over the runtimes could miss the third step.
  SettledFrames(1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"third (sdk thread)"});
}

TEST_F(RuntimeTest, OnTheWallClockALatencyPassesWithoutFrames) {
  RunClock::UseWallClock(true);
  const auto start = std::chrono::steady_clock::now();
  std::atomic<bool> done{false};
  runtime.PostAfter(0.05, [&] { done = true; });
  while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) std::this_thread::yield();
  EXPECT_TRUE(done.load());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  // The clock choice is global, so it is put back for later tests; the checks above are EXPECT,
  // which lets a failing test still reach this line.
  RunClock::UseWallClock(false);
}

TEST_F(RuntimeTest, ASuspendedAppMovesOnlyTheRealClockUntilItsLifecycleWorkResumesIt) {
  AppProbe* probe = MakeProbe(timeline);
  SettledFrames(1);
  world().SetSuspended(true);
  runtime.ToMainThread([this] { timeline.Add("ordinary result"); });
  runtime.PostAfter(0.5, [this] {
    MainThread::PostLifecycle(runtime.Channel(), [this] {
      timeline.Add("resumed");
      world().SetSuspended(false);
    });
  });
  const double gameTime = Time::timeAsDouble();
  // 30 frames bring the real clock to 0.5 s while game time stands still. The task then posts its
  // lifecycle work, which frame 31 runs first; that resumes the app, and the ordinary result,
  // though queued earlier, follows in the same frame.
  SettledSeconds(0.5);
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(Time::timeAsDouble(), gameTime);
  EXPECT_TRUE(timeline.Entries().empty());  // ordinary results wait for the app
  SettledFrames(1);
  EXPECT_EQ(probe->updates, 2);  // the frame that resumed went on as a normal one
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"resumed", "ordinary result"}));
}

}  // namespace
