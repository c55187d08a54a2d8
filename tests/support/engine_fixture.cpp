#include "tests/support/engine_fixture.h"

#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/audio/audio_log.h"
#include "platform/audio/clip_lengths.h"
#include "platform/device/device_state.h"
#include "platform/input/input_feed.h"
#include "platform/tween/tween.h"

namespace testing_support {

void EngineTest::SetUp() {
  // No SDK worker from an earlier test may still run, and tests write no events file.
  engine::AnalyticsSdk::Shutdown();
  engine::AnalyticsSdk::SetEventsFileEnabled(false);
  engine::World::Reset();
  engine::PlayerPrefs::UseInMemory();
  engine::ContentFolder::SetPath({});
  // The world went with its tweens and input; these live outside it, or may.
  engine::Tween::Reset();
  engine::InputFeed::Reset();
  engine::AudioLog::Clear();
  engine::ClipLengths::Reload();
  engine::DeviceState::Reset();
}

void EngineTest::TearDown() {
  engine::AnalyticsSdk::Shutdown();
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
