// The main menu's level grid laid out from the stored unlocked level, and a press.
#include "frontend_fixture.h"
#include "platform/audio/audio_log.h"

namespace frontend_tests {
namespace {

// Opens the main menu with different stored unlock levels and checks each of the ten buttons for
// its lock, image, interactability and trophy sprite. The level must be stored before the scene
// opens, since the grid is laid out from it. Button indices here start at 0, while the object
// names start at 1.
class LevelGridTest : public FrontendTest {
 protected:
  static std::string Button(int i) { return "Canvas/LevelPanel/Levels/Level" + std::to_string(i + 1); }
  std::string Sprite(int i) {
    GameObject* image = At(Button(i) + "/Image");
    return image ? image->GetComponent<engine::Image>()->sprite().name() : "";
  }
};

TEST_F(LevelGridTest, ButtonsOpenUpToTheUnlockedLevelAndTheNewestOpenOneIsMarked) {
  struct Case {
    int stored;
    int open;    // buttons 0 .. open-1 are open
    int marked;  // -1: none
  };
  // A stored level n opens buttons 0 to n and marks button n, so 3 opens four. At 10 all ten are
  // open and no button is left to mark; -2 is laid out like 0.
  const Case cases[] = {{0, 1, 0}, {3, 4, 3}, {9, 10, 9}, {10, 10, -1}, {-2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("unlocked level " + std::to_string(c.stored));
    FreshStart();
    engine::PlayerPrefs::SetInt("_LevelUnlock", c.stored);
    log.Clear();
    Open("MainMenu");
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE("button " + std::to_string(i));
      const bool open = i < c.open;
      EXPECT_EQ(Shown(Button(i) + "/_lock"), !open);
      EXPECT_EQ(Shown(Button(i) + "/Image"), open);
      EXPECT_EQ(At(Button(i))->GetComponent<engine::Button>()->IsInteractable(), open);
      EXPECT_EQ(Sprite(i) == "disabletrophy", i == c.marked);
    }
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "below 0"), c.stored < 0);
    EXPECT_EQ(GetInt("_LevelUnlock"), c.stored);  // read, never rewritten
  }
}

TEST_F(LevelGridTest, PressingALevelStoresItAndLoadsTheLoadingScene) {
  engine::PlayerPrefs::SetInt("_LevelUnlock", 3);
  Open("MainMenu");
  engine::AudioLog::Clear();
  // PressLevel takes the level number from 1, so with 3 stored, 4 is the last open button and 5
  // the first locked one.
  EXPECT_FALSE(BoundButton("LevelSelection", "PressLevel", 5)->IsInteractable());
  Click("LevelSelection", "PressLevel", 4);
  EXPECT_EQ(GetInt("_Level"), 4);
  EXPECT_EQ(GetInt("_LevelUnlock"), 3);
  ASSERT_EQ(engine::AudioLog::Events().size(), 1u);  // the menu's click
  EXPECT_EQ(engine::AudioLog::Events()[0].clip, "button_click");
  // The press only requests the scene; the change happens in the next frame.
  EXPECT_EQ(SceneName(), "MainMenu");
  Frames(1);
  EXPECT_EQ(SceneName(), "Loading");
}

}  // namespace
}  // namespace frontend_tests
