#include "tests/support/engine_fixture.h"

namespace testing_support {

void EngineTest::SetUp() {
  engine::World::Reset();
  engine::PlayerPrefs::UseInMemory();
  engine::ContentFolder::SetPath({});
}

void EngineTest::TearDown() {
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
