// Assets by name: the game's resource list and the engine's built-in ones.
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include "platform/core/files.h"
#include "platform/resources/resources.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing_support::EngineTest {
 protected:
  // A content folder whose resources.json says `text`.
  void Content(const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything can read the file.
    std::ofstream(folder.File("resources.json")) << text;
    ContentFolder::SetPath(folder.Path());
  }
  engine::testing_support::TempFolder folder;
};

TEST_F(ResourcesTest, TheGameFontIsFoundAndTheBuiltInOneIsTheFallback) {
  // The game's own content.
  EXPECT_EQ(Resources::Load<FontKind>("InterDisplay-SemiBold").name(), "InterDisplay-SemiBold");
  // An unlisted game font simply comes back empty, while an unknown built-in name, as asked for
  // below, is reported as an error.
  EXPECT_TRUE(Resources::Load<FontKind>("Missing").empty());
  EXPECT_EQ(Resources::GetBuiltinResource<FontKind>("Arial.ttf").name(), "Arial.ttf");
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  EXPECT_TRUE(Resources::GetBuiltinResource<FontKind>("Comic.ttf").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the engine has no built-in font 'Comic.ttf'"));
}

TEST_F(ResourcesTest, ListsThatCannotBeReadLeaveOnlyWhatIsUsable) {
  struct Case {
    const char* label;
    const char* file;  // null: no file at all
    bool found;        // "Sans" loads
    const char* error;  // null: none logged
  };
  // A list of the wrong shape yields no names and one error. A bad entry costs only itself: in the
  // last case the 3 is refused at fonts[0] and "Sans" beside it still loads.
  const Case cases[] = {
      {"no file", nullptr, false, nullptr},
      {"listed", R"({"fonts": ["Sans"]})", true, nullptr},
      {"listed as another kind", R"({"sprites": ["Sans"]})", false, nullptr},
      {"not JSON", R"({"fonts": ["Sans")", false, "resources: cannot parse"},
      {"not an object", R"(["Sans"])", false, "needs an object of lists of names"},
      {"not a list", R"({"fonts": "Sans"})", false, "\"fonts\" needs a list of names"},
      {"a bad entry beside a good one", R"({"fonts": [3, "Sans", ""]})", true, "fonts[0] needs to be a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    log.Clear();
    // Removes what the previous case wrote, so that the case without a file holds wherever it
    // stands in the table.
    std::remove(folder.File("resources.json").c_str());
    if (c.file) {
      Content(c.file);
    } else {
      ContentFolder::SetPath(folder.Path());
    }
    World::Reset();  // a fresh world reads the list again
    EXPECT_EQ(!Resources::Load<FontKind>("Sans").empty(), c.found);
    if (c.error) {
      // Exactly one message: a broken list is reported once for the load.
      EXPECT_EQ(log.Count(c.error), 1u);
    } else {
      EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    }
  }
}

}  // namespace
