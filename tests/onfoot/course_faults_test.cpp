// What the course does with what it was not built for: a last switch with no
// timer or no run to end, stages without one boss, hits that are no numbers,
// and targets set up wrongly.
#include <limits>
#include "platform/prefs/player_prefs.h"
#include "tests/onfoot/course_fixture.h"

using namespace receivers_tests;

namespace {

// Every ordered comparison with a NaN is false, so a plain check such as damage < 0 would let it
// pass. It needs a row of its own among the refused hits.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The scene holds no object named Timer. Starting and ending the run each log a warning, while the
// switches go on through their states as usual.
TEST_F(CourseTest, ALastSwitchWithNoTimerStillEndsItsStageAndShowsTheNext) {
  Build(R"({"template": "PopUpTarget", "name": "Minion", "position": [-10, 0, 8]},
           {"template": "BossTarget", "name": "Boss", "position": [-10, 0, 12]},
           {"template": "CourseSwitch", "name": "Start", "position": [-10, 0, 0],
            "components": [{"type": "InteractiveSwitch", "startVisible": true, "timeTrial": true,
                            "targets": ["Minion", "Boss"]}]},
           {"template": "CourseSwitch", "name": "Last", "position": [0, 0, 0],
            "components": [{"type": "InteractiveSwitch", "startVisible": true, "levelEnd": true, "nextStage": "Next"}]},
           {"template": "CourseSwitch", "name": "Next", "position": [10, 0, 0]})");
  StepOn("Start");
  EXPECT_EQ(Switch("Start")->currentState, InteractiveSwitch::State::MINIONS);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no time trial on an object named Timer to start"));
  // This switch has no targets, so stepping on it ends its stage directly: it hides itself and
  // shows the next one.
  StepOn("Last");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no time trial on an object named Timer to end"));
  EXPECT_FALSE(SwitchShown("Last"));
  EXPECT_TRUE(SwitchShown("Next"));
  // One sound for each of the two switches stepped on; the missing timer silences neither.
  EXPECT_EQ(Plays("switch_on"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("bestTime"));
}

TEST_F(CourseTest, ALastSwitchReachedBeforeAnyRunStoresNoTime) {
  Build();
  // Time passes without a run, so a clock that counted from the start of the scene would have
  // something to store.
  RunSeconds(5);
  // No stage has been played that would bring out the last switch, so the test does it by hand.
  Switch("TargetCourse/End/Switch")->ToggleState(false, true);
  StepOn("TargetCourse/End/Switch");
  EXPECT_FALSE(SwitchShown("TargetCourse/End/Switch"));
  EXPECT_TRUE(log.Contains("no run to end"));
  EXPECT_FALSE(PlayerPrefs::HasKey("bestTime"));
  // Zero means that there is no best time yet. The stored key, the field, the text and its
  // visibility are checked apart, since each could go wrong alone.
  EXPECT_EQ(Timer()->bestTime, 0);
  EXPECT_EQ(TextAt("TargetCourse/Timer/Best"), "");
  EXPECT_FALSE(Shown("TargetCourse/Timer/Best"));
}

TEST_F(CourseTest, AStageWithoutOneBossEndsWhenAllItsBossesAreDown) {
  struct Case {
    // Objects separated by commas, without a trailing one, because the scene text below adds the
    // comma itself.
    const char* targets;  // the stage's targets as scene data
    const char* list;
    int bosses;
  };
  const Case cases[] = {
      {R"({"template": "PopUpTarget", "name": "A", "position": [-2, 0, 8]},
          {"template": "PopUpTarget", "name": "B", "position": [2, 0, 8]})", R"(["A", "B"])", 0},
      {R"({"template": "PopUpTarget", "name": "A", "position": [-2, 0, 8]},
          {"template": "BossTarget", "name": "B", "position": [2, 0, 8]},
          {"template": "BossTarget", "name": "C", "position": [0, 0, 12]})", R"(["A", "B", "C"])", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bosses << " bosses");
    World::Reset();
    // Both rows expect a warning of the same form, so the log starts empty and only this row's
    // warning can match.
    log.Clear();
    Build(std::string(c.targets) + R"(,
      {"template": "CourseSwitch", "name": "Stage",
       "components": [{"type": "InteractiveSwitch", "startVisible": true, "nextStage": "Next", "targets": )" +
          c.list + R"(}]},
      {"template": "CourseSwitch", "name": "Next", "position": [10, 0, 0]})");
    StepOn("Stage");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a stage with " + std::to_string(c.bosses) + " bosses"));
    Hit("A", 1);
    // Without a boss, felling the two minions is all the stage needs.
    if (c.bosses == 0) Hit("B", 1);
    Run(1);
    // With two bosses, A is the only minion: its fall moves the stage on to BOSS, and both bosses
    // have to go down before it ends.
    if (c.bosses == 2) {
      EXPECT_EQ(Switch("Stage")->currentState, InteractiveSwitch::State::BOSS);
      EXPECT_FALSE(Target("B")->IsDead());
      EXPECT_FALSE(Target("C")->IsDead());
      RunSeconds(3);  // both settle upright
      Hit("B", 80);
      Run(1);
      // One boss down is not enough; the next switch stays hidden until C has fallen too.
      EXPECT_FALSE(SwitchShown("Next"));
      Hit("C", 80);
      Run(1);
    }
    EXPECT_EQ(Switch("Stage")->currentState, InteractiveSwitch::State::DISABLED);
    EXPECT_TRUE(SwitchShown("Next"));
  }
}

TEST_F(CourseTest, HitsThatAreNoNumbersAreRefusedAndHitsOnNothingDoNothing) {
  Build();
  StepOn("TargetCourse/Stage1/Switch");
  struct Case {
    Vector3 location;
    float damage;
  };
  // Each row spoils one value and leaves the other usable, so a refusal can be traced to that
  // value. A negative damage is a number, but it is refused like the others.
  const Case cases[] = {{{0, 1, 0}, kNaN}, {{0, 1, 0}, kInf}, {{0, 1, 0}, -5}, {{kNaN, 1, 0}, 10}};
  auto* board = At("TargetCourse/Stage1/Target1/Board")->GetComponent<BoxCollider>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " at " << ToString(c.location));
    log.Clear();
    game::DamageInfo info;
    info.location = c.location;
    info.direction = Vector3::forward();
    info.damage = c.damage;
    info.bodyPart = board;
    // The hit is sent from the board, the part that would be struck, and climbs to the target
    // above it.
    board->gameObject()->SendMessageUpwards("HitCallback", info);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is ignored"));
    EXPECT_FALSE(Target("TargetCourse/Stage1/Target1")->IsDead());
  }
  // A shot at the ground or at a switch reaches no receiver.
  log.Clear();
  At("Ground")->SendMessageUpwards("HitCallback", game::DamageInfo{});
  At("TargetCourse/Stage1/Switch")->SendMessageUpwards("HitCallback", game::DamageInfo{});
  // Not even a warning is expected here, unlike for the refused hits: with no receiver on the way
  // up, the message simply ends.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CourseTest, ABossWithNoBarOrNoHealthStillRisesAndFalls) {
  AllowError("totalHealth");
  AllowError("no health bar");
  // NoHealth is a full boss whose health is overridden with 0. NoBar is put together by hand,
  // lying down and with only a board as its child, so no bar can be found at Health/Bar.
  Build(R"({"template": "BossTarget", "name": "NoHealth", "position": [-3, 0, 8],
            "components": [{"type": "TargetHealth", "totalHealth": 0}]},
           {"name": "NoBar", "position": [3, 0, 8], "rotation": [-90, 0, 0],
            "components": [{"type": "TargetHealth", "boss": true}],
            "children": [{"name": "Board", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "totalHealth 0 is not a positive number; 80 is used"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the boss has no health bar at Health/Bar"));
  for (const char* path : {"NoHealth", "NoBar"}) {
    SCOPED_TRACE(path);
    TargetHealth* boss = Target(path);
    // Both have 80, the first because its 0 was replaced and the second without setting any value.
    EXPECT_EQ(boss->health, 80);
    boss->Revive();
    RunSeconds(3);
    // The two hits test the exact limit: 80 - 79 leaves 1 and the boss stands, and one more point
    // brings it to 0 and fells it.
    Hit(path, 79);
    EXPECT_FALSE(boss->IsDead());
    Hit(path, 1);
    EXPECT_TRUE(boss->IsDead());
  }
}

}  // namespace
