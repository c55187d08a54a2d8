#include "tests/support/engine_fixture.h"

#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/shutdown.h"

namespace testing_support {

void EngineTest::SetUp() {
  // No SDK worker from an earlier test may still run, and tests write no events file.
  engine::ShutdownPlatform();
  engine::AnalyticsSdk::SetEventsFileEnabled(false);
  engine::World::Reset();
  engine::PlayerPrefs::UseInMemory();
  engine::ContentFolder::SetPath({});
  engine::ResetPlatformState();
}

void EngineTest::TearDown() {
  engine::ShutdownPlatform();
  engine::World::Reset();
  engine::ContentFolder::SetPath({});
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
