// The hint text at the top of the screen, the hint zones that set it, and
// the help panels shown while their keys are held.
#include <cmath>
#include "onfoot/hint_management.h"
#include "platform/device/screen.h"
#include "platform/input/input_feed.h"
#include "platform/ui/gui_pass.h"
#include "tests/onfoot/course_fixture.h"

using namespace receivers_tests;

namespace {

constexpr const char* kEntry = "TargetCourse/Hints/Entry";
constexpr const char* kFinish = "TargetCourse/Hints/Finish";
constexpr const char* kEntryHint =
    "Step on the switch to raise the targets and start the clock. Press H for more.";

class HintsTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    frameSeconds = 0.02;  // one physics step a frame, so a zone sees every key press
  }
  // The hint label the last frame drew.
  static const GuiDraw& Hint() {
    static const GuiDraw none;
    const auto& drawn = GuiPass::LastFrame();
    return drawn.size() == 1 ? drawn[0] : none;
  }
  static float Alpha() { return Hint().style.normal.textColor.a; }
  void Enter(const char* zone) { MoveTo(At(zone)->transform()->position()); }
};

TEST_F(HintsTest, TheHintBoxIsCentredAcrossTheTopAsTheScreenWasWhenTheGameWoke) {
  struct Case {
    int screenWidth;
    const char* tutorial;  // the tutorial's fields
    Rect box;
  };
  const Case cases[] = {
      {1920, "", {685, 0, 550, 100}},
      {1001, "", {225, 0, 550, 100}},  // whole pixels: (1001 - 550) / 2 drops the half
      {500, "", {-25, 0, 550, 100}},
      {1920, R"(, "w": 300, "h": 40)", {810, 0, 300, 40}},
      {1920, R"(, "w": 0, "h": -3)", {685, 0, 550, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << c.tutorial);
    World::Reset();
    log.Clear();
    Screen::SetResolution(c.screenWidth, 1080);
    Build(std::string(R"({"name": "Tutorial", "tag": "GameController", "components": [{"type": "ControlsTutorial")") +
          c.tutorial + "}]}");
    Screen::SetResolution(800, 600);  // later changes move nothing
    Run(1);
    ASSERT_EQ(GuiPass::LastFrame().size(), 1u);
    EXPECT_EQ(Hint().rect, c.box);
    EXPECT_EQ(Hint().text, "");
    EXPECT_EQ(Hint().style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(Hint().style.fontSize, 36);
    EXPECT_TRUE(Hint().style.wordWrap);
    EXPECT_EQ(Hint().style.normal.textColor, Color(1, 1, 1, 0));
    EXPECT_EQ(log.Contains(LogLevel::Warning, "the default size is used"), c.box.width == 550 && *c.tutorial);
  }
  Screen::SetResolution(1920, 1080);
}

TEST_F(HintsTest, AZoneShowsItsHintOnceFadingInAndFadesItOutAsThePlayerLeaves) {
  Build();
  const float step = 0.5f * 0.02f;
  Enter(kEntry);
  EXPECT_EQ(Hint().text, kEntryHint);
  EXPECT_TRUE(At(kEntry)->GetComponent<game::HintManagement>()->used);
  RunSeconds(1);
  EXPECT_NEAR(Alpha(), 0.5f + 3 * step, 1e-4);  // about two seconds from clear to full
  RunSeconds(3);
  EXPECT_GT(Alpha(), 1);  // it stops once past full, one step at most
  EXPECT_LE(Alpha(), 1 + step + 1e-5);
  const float full = Alpha();
  Run(10);
  EXPECT_EQ(Alpha(), full);

  MoveAway();
  EXPECT_EQ(World::Get().FindByPath(kEntry), nullptr);  // the zone is gone
  EXPECT_LT(Alpha(), full);
  RunSeconds(3);
  EXPECT_LE(Alpha(), 0);
  EXPECT_GE(Alpha(), -step - 1e-5);
  EXPECT_EQ(Hint().text, kEntryHint);  // drawn on, unseen

  // Coming back to where the zone was shows nothing more; another zone shows its own.
  MoveTo({10, 0, -5});
  Run(10);
  EXPECT_LE(Alpha(), 0);
  Enter(kFinish);
  EXPECT_EQ(Hint().text, "The last switch stops the clock.");
  EXPECT_GT(Alpha(), 0);
}

TEST_F(HintsTest, TheChangeKeyShowsTheSecondHintOnlyInsideAZoneThatHasOne) {
  Build();
  InputFeed::Press("H");
  Run(2);  // outside any zone
  Enter(kEntry);
  EXPECT_EQ(Hint().text, kEntryHint);
  InputFeed::Press("G");
  Run(2);
  EXPECT_EQ(Hint().text, kEntryHint);
  InputFeed::Press("H");
  Run(2);
  EXPECT_EQ(Hint().text,
            "The big target rises when the others are down. Hold F2 for the keyboard controls, F3 for the gamepad.");

  MoveAway();
  Enter(kFinish);  // no second hint
  InputFeed::Press("H");
  Run(2);
  EXPECT_EQ(Hint().text, "The last switch stops the clock.");
}

TEST_F(HintsTest, OnlyThePlayerSetsOffAZone) {
  Build(R"({"template": "ControlsTutorial"}, {"template": "TargetCourse"},
           {"name": "Crate", "position": [0, 0, -20],
            "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]})");
  At("Crate")->transform()->SetPosition(At(kEntry)->transform()->position());
  Run(3);
  At("Crate")->transform()->SetPosition({0, 0, -20});
  Run(3);
  EXPECT_EQ(Hint().text, "");
  EXPECT_NE(World::Get().FindByPath(kEntry), nullptr);
}

TEST_F(HintsTest, AZoneWithNoTutorialStillGoesWhenLeft) {
  Build(R"({"template": "TargetCourse"})");
  Enter(kEntry);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no tutorial on an object tagged GameController"));
  MoveAway();
  EXPECT_EQ(World::Get().FindByPath(kEntry), nullptr);
  EXPECT_TRUE(GuiPass::LastFrame().empty());
}

TEST_F(HintsTest, AHelpPanelIsShownExactlyWhileItsKeyIsHeld) {
  Build();
  struct Case {
    std::vector<const char*> held;
    bool keyboard, gamepad;
  };
  const Case cases[] = {{{}, false, false},
                        {{"F2"}, true, false},
                        {{"F3"}, false, true},
                        {{"joystick 1 button 7"}, false, true},
                        {{"F2", "F3"}, true, true},
                        {{"F1", "Tab"}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held.size() << " held, the first " << (c.held.empty() ? "-" : c.held[0]));
    for (const char* key : c.held) InputFeed::Hold(key);
    Run(1);
    EXPECT_EQ(Shown("ScreenHUD/Keyboard"), c.keyboard);
    EXPECT_EQ(Shown("ScreenHUD/Gamepad"), c.gamepad);
    Run(30);
    EXPECT_EQ(Shown("ScreenHUD/Keyboard"), c.keyboard);
    for (const char* key : c.held) InputFeed::Release(key);
    Run(1);  // hidden in the frame that sees the release
    EXPECT_FALSE(Shown("ScreenHUD/Keyboard"));
    EXPECT_FALSE(Shown("ScreenHUD/Gamepad"));
  }
}

}  // namespace
