#include "tests/support/engine_fixture.h"

#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/engine/time.h"
#include "platform/shutdown.h"

namespace testing_support {

void EngineTest::SetUp() {
  // No SDK worker from an earlier test may still run, and tests write no events file.
  engine::EndRun();
  engine::AnalyticsSdk::SetEventsFileEnabled(false);
  engine::PlayerPrefs::UseInMemory();
  engine::ContentFolder::SetPath({});
  engine::ResetPlatformState();
}

void EngineTest::TearDown() {
  engine::EndRun();
  // The process's own setting again, for whatever runs next in this binary.
  engine::AnalyticsSdk::SetEventsFileEnabled(true);
  engine::ContentFolder::SetPath({});
}

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

void SettledFrame() {
  engine::SettleWorkers();
  engine::World::Get().Step(kFrameSeconds);
  engine::SettleWorkers();
}
}  // namespace

void EngineTest::Frames(int n) {
  for (int i = 0; i < n; ++i) SettledFrame();
}

void EngineTest::Seconds(double s) {
  // As World::RunFor counts them: frames until `s` of real time have passed.
  const double end = engine::Time::unscaledTimeAsDouble() + s - 1e-9;
  while (engine::Time::unscaledTimeAsDouble() < end) SettledFrame();
}

void EngineTest::UseTestContent() {
  engine::ContentFolder::SetPath(CITYGAME_TEST_CONTENT_DIR);
  world().LoadBuildList(engine::ContentFolder::File("build.json"));
}

void EngineTest::UseGameContent() {
  engine::ContentFolder::SetPath({});
  world().LoadBuildList(engine::ContentFolder::File("build.json"));
}

}  // namespace testing_support
