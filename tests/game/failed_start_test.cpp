// A run whose content cannot start says so, exits 1, and ends its process
// cleanly: objects already built (a template the first scene used before
// failing) are freed in order, not during static destruction.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "app/run_session.h"
#include "platform/core/log.h"
#include "tests/platform/temp_folder.h"

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(FailedStartTest, TheProcessExitsWithOneAndNoCrash) {
  struct Case {
    const char* name;
    const char* build;
    const char* scene;
  };
  const Case cases[] = {
      {"the first scene fails after loading a template", R"({"scenes": ["Broken"]})",
       R"({"objects": [{"template": "Box"}, {"name": 5}]})"},
      {"the build list is unreadable", "{", nullptr},
      {"the build list is empty", R"({"scenes": []})", nullptr},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing_support::TempFolder content, data;
    std::filesystem::create_directories(content.File("scenes"));
    std::filesystem::create_directories(content.File("templates"));
    Write(content.File("settings.json"), "{}");
    Write(content.File("build.json"), c.build);
    Write(content.File("templates/Box.json"), R"({"name": "Box", "children": [{"name": "Lid"}]})");
    if (c.scene) Write(content.File("scenes/Broken.json"), c.scene);
    game::RunOptions options;
    options.contentDir = content.Path();
    options.dataDir = data.Path();
    options.frames = 1;
    EXPECT_EXIT(
        {
          engine::Log::SetStderrLevel(engine::LogLevel::None);
          std::ostringstream out;
          std::exit(game::RunSession(options, out));
        },
        testing::ExitedWithCode(1), "");
  }
}

}  // namespace
