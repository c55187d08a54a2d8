// The target course: switches raise their stage, any hit fells a minion, the
// boss rises when the others are down and falls only from hits taken once it
// stands upright, and a fallen boss shows the next switch.
#include <algorithm>
#include <cmath>
#include "onfoot/number_format.h"
#include "platform/engine/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "tests/onfoot/course_fixture.h"

using namespace receivers_tests;

namespace {

constexpr const char* kStage1 = "TargetCourse/Stage1/Switch";
constexpr const char* kStage2 = "TargetCourse/Stage2/Switch";
constexpr const char* kEnd = "TargetCourse/End/Switch";
constexpr const char* kMinions1[] = {"TargetCourse/Stage1/Target1", "TargetCourse/Stage1/Target2",
                                     "TargetCourse/Stage1/Target3"};
constexpr const char* kBoss1 = "TargetCourse/Stage1/Boss";

float AngleX(TargetHealth* t) { return t->transform()->localEulerAngles().x; }
RectTransform* Bar(TargetHealth* t) { return t->healthBar.get(); }

class TargetCourseTest : public CourseTest {
 protected:
  // Stage 1 stepped on, its minions felled: its boss has begun to rise.
  TargetHealth* RaiseBoss() {
    StepOn(kStage1);
    for (const char* m : kMinions1) Hit(m, 10);
    Run(1);
    return Target(kBoss1);
  }
  // Frames until the boss's angle reads 0 when truncated; every reading on the way is kept.
  std::vector<int> Settle(TargetHealth* boss) {
    std::vector<int> readings;
    while (static_cast<int>(AngleX(boss)) != 0 && readings.size() < 600) {
      readings.push_back(static_cast<int>(AngleX(boss)));
      Run(1);
    }
    return readings;
  }
};

TEST_F(TargetCourseTest, TheCourseStartsWithOnlyTheFirstSwitchShownAndEveryTargetLyingDown) {
  Build();
  EXPECT_TRUE(SwitchShown(kStage1));
  EXPECT_FALSE(SwitchShown(kStage2));
  EXPECT_FALSE(SwitchShown(kEnd));
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::DISABLED);
  EXPECT_EQ(Switch(kEnd)->currentState, InteractiveSwitch::State::END);
  for (const char* path : {kMinions1[0], kBoss1, "TargetCourse/Stage2/Target4", "TargetCourse/Stage2/Boss"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Target(path)->IsDead());
    EXPECT_NEAR(AngleX(Target(path)), 270, 0.01);
  }
  EXPECT_FALSE(Shown("TargetCourse/Stage1/Boss/Health"));
  EXPECT_EQ(Target(kBoss1)->health, 80);
}

TEST_F(TargetCourseTest, OnlyThePlayerStepsOnASwitchAndItActsOnceUntilShownAgain) {
  Build(R"({"template": "TargetCourse"},
           {"name": "Crate", "position": [0, 0, -20],
            "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]})");
  At("Crate")->transform()->SetPosition(At(kStage1)->transform()->position());
  Run(3);
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::DISABLED);
  EXPECT_EQ(Plays("switch_on"), 0);

  StepOn(kStage1);
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::MINIONS);
  EXPECT_FALSE(SwitchShown(kStage1));  // hidden at once
  ASSERT_EQ(Plays("switch_on"), 1);
  const AudioEvent& sound = *std::find_if(AudioLog::Events().begin(), AudioLog::Events().end(),
                                          [](const AudioEvent& e) { return e.clip == "switch_on"; });
  EXPECT_EQ(sound.position, At(kStage1)->transform()->position() + Vector3(0, 1, 0));
  for (const char* m : kMinions1) EXPECT_FALSE(Target(m)->IsDead()) << m;
  EXPECT_TRUE(Target(kBoss1)->IsDead());  // kept down
  // Three minions rise and the boss is felled again: each plays its sound.
  EXPECT_EQ(Plays("target_toggle"), 3);
  EXPECT_EQ(Plays("boss_toggle"), 1);

  RunSeconds(1);
  for (const char* m : kMinions1) EXPECT_NEAR(Target(m)->transform()->localRotation().w, 1, 1e-4) << m;
  MoveAway();
  StepOn(kStage1);
  EXPECT_EQ(Plays("switch_on"), 1);
}

TEST_F(TargetCourseTest, AnyHitFellsAStandingMinionAndAFallenTargetIgnoresHits) {
  Build();
  Hit(kMinions1[0], 50);  // before the stage starts every target is down already
  EXPECT_EQ(Plays("target_toggle"), 0);
  StepOn(kStage1);
  const float damages[] = {0, 0.5f, 1000};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(damages[i]);
    AudioLog::Clear();
    Hit(kMinions1[i], damages[i]);
    EXPECT_TRUE(Target(kMinions1[i])->IsDead());
    Hit(kMinions1[i], damages[i]);
    EXPECT_EQ(Plays("target_toggle"), 1);
  }
  RunSeconds(1);
  for (const char* m : kMinions1) EXPECT_NEAR(AngleX(Target(m)), 270, 0.01) << m;
}

TEST_F(TargetCourseTest, AShotAimedAtAStandingTargetHitsItsBoardAndFellsItWhereItIsDrawn) {
  Build();
  StepOn(kStage1);
  RunSeconds(1);  // standing
  const Vector3 target = At(kMinions1[1])->transform()->position();
  const Vector3 from = target + Vector3(0, 1, -5);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(from, Vector3::forward(), hit, 20));
  ASSERT_EQ(hit.collider.get(), At(std::string(kMinions1[1]) + "/Board")->GetComponent<BoxCollider>());
  game::DamageInfo info;
  info.location = hit.point;
  info.direction = Vector3::forward();
  info.damage = 10;
  info.bodyPart = hit.collider;
  hit.collider->gameObject()->SendMessageUpwards("HitCallback", info);
  EXPECT_TRUE(Target(kMinions1[1])->IsDead());
  RunSeconds(1);  // lying flat: the same shot passes over it
  EXPECT_FALSE(Physics::Raycast(from, Vector3::forward(), hit, 20));
}

TEST_F(TargetCourseTest, TheBossRisesWithAFullBarOnlyWhenEveryOtherTargetIsDown) {
  Build();
  StepOn(kStage1);
  TargetHealth* boss = Target(kBoss1);
  Hit(kBoss1, 30);  // a boss still loses health while down; rising fills it again
  Hit(kMinions1[0], 1);
  Hit(kMinions1[1], 1);
  Run(2);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::MINIONS);
  EXPECT_EQ(Switch(kStage1)->minionsDead, 2);

  AudioLog::Clear();
  Hit(kMinions1[2], 1);
  Run(1);
  EXPECT_FALSE(boss->IsDead());
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::BOSS);
  EXPECT_EQ(boss->health, 80);
  EXPECT_TRUE(Shown("TargetCourse/Stage1/Boss/Health"));
  EXPECT_EQ(Bar(boss)->sizeDelta(), Vector2(100, 10));
  EXPECT_EQ(Plays("boss_toggle"), 1);
}

TEST_F(TargetCourseTest, ARisingBossReads359AndTakesDamageWithoutFalling) {
  Build();
  TargetHealth* boss = RaiseBoss();
  Hit(kBoss1, 100);
  EXPECT_FALSE(boss->IsDead());
  EXPECT_EQ(boss->health, -20);
  EXPECT_EQ(Bar(boss)->sizeDelta(), Vector2(0, 10));  // empty, not less

  // Its angle counts up from 270 and then reads 359 for a while: standing to
  // the eye, but no hit fells it until the angle reads 0.
  const std::vector<int> readings = Settle(boss);
  ASSERT_LT(readings.size(), 600u) << "never settles";
  const long at359 = std::count(readings.begin(), readings.end(), 359);
  EXPECT_GT(at359, 30);  // over half a second that looks upright
  EXPECT_EQ(readings.back(), 359);
  // Revived after it turned this frame; then a sixth of the way in each frame.
  ASSERT_GE(readings.size(), 2u);
  EXPECT_EQ(readings[0], 270);
  EXPECT_EQ(readings[1], 270 + 90 / 6);
  EXPECT_FALSE(boss->IsDead());

  Hit(kBoss1, 0);  // health is long gone: any hit now fells it
  EXPECT_TRUE(boss->IsDead());
  EXPECT_FALSE(Shown("TargetCourse/Stage1/Boss/Health"));
}

TEST_F(TargetCourseTest, AnUprightBossFallsOnceItsHitsAddUpToItsHealth) {
  struct Case {
    std::vector<float> hits;
    bool falls;
    float barWidth;
  };
  const Case cases[] = {{{80}, true, 0}, {{79.5f}, false, 0.625f}, {{40, 40}, true, 0},
                        {{30, 30, 19}, false, 1.25f}, {{20, 20, 20, 20}, true, 0}};
  Build();
  TargetHealth* boss = RaiseBoss();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hits.size() << " hits, the first " << c.hits[0]);
    boss->Revive();  // as its switch raises it
    Settle(boss);
    for (float h : c.hits) Hit(kBoss1, h);
    EXPECT_EQ(boss->IsDead(), c.falls);
    EXPECT_NEAR(Bar(boss)->sizeDelta().x, c.barWidth, 1e-4);
  }
}

TEST_F(TargetCourseTest, AFallenBossEndsTheStageAndShowsTheNextSwitch) {
  Build();
  TargetHealth* boss = RaiseBoss();
  Settle(boss);
  Hit(kBoss1, 80);
  EXPECT_FALSE(SwitchShown(kStage2));  // the stage sees it in its next frame
  Run(1);
  EXPECT_EQ(Switch(kStage1)->currentState, InteractiveSwitch::State::DISABLED);
  EXPECT_FALSE(SwitchShown(kStage1));
  EXPECT_TRUE(SwitchShown(kStage2));
  EXPECT_EQ(Switch(kStage2)->currentState, InteractiveSwitch::State::DISABLED);

  StepOn(kStage2);
  EXPECT_EQ(Switch(kStage2)->currentState, InteractiveSwitch::State::MINIONS);
  EXPECT_FALSE(Target("TargetCourse/Stage2/Target4")->IsDead());
  EXPECT_TRUE(Target("TargetCourse/Stage2/Boss")->IsDead());
}

TEST_F(TargetCourseTest, TheWholeCourseIsTimedFromTheFirstSwitchToTheLastAndItsTimeStored) {
  frameSeconds = 1.0 / 64;  // exact binary fractions, so times compare exactly
  Build();
  StepOn(kStage1);
  const float started = Timer()->startTime;
  EXPECT_TRUE(Timer()->IsRunning());
  EXPECT_TRUE(Shown("TargetCourse/Timer/Current"));
  EXPECT_TRUE(Shown("TargetCourse/Timer/Best"));
  EXPECT_EQ(TextAt("TargetCourse/Timer/Best"), "");
  for (const char* stage : {"Stage1", "Stage2"}) {
    SCOPED_TRACE(stage);
    const std::string root = std::string("TargetCourse/") + stage;
    if (std::string(stage) == "Stage2") StepOn(root + "/Switch");
    for (int i = 1; i <= 4; ++i) {
      const std::string minion = root + "/Target" + std::to_string(i);
      if (World::Get().FindByPath(minion)) Hit(minion, 10);
    }
    Run(1);
    Settle(Target(root + "/Boss"));
    Hit(root + "/Boss", 80);
    Run(1);
  }
  ASSERT_TRUE(SwitchShown(kEnd));
  RunSeconds(2);
  EXPECT_EQ(TextAt("TargetCourse/Timer/Current"), game::FormatN2(Time::time() - started));
  const float before = Time::time();
  StepOn(kEnd);
  EXPECT_FALSE(Timer()->IsRunning());
  const float total = Timer()->totalTime;
  EXPECT_GT(total, before - started);
  EXPECT_LE(total, Time::time() - started);
  EXPECT_EQ(PlayerPrefs::GetFloat("bestTime", -1), total);
  EXPECT_EQ(TextAt("TargetCourse/Timer/Best"), game::FormatN2(total));
  EXPECT_EQ(TextAt("TargetCourse/Timer/Current"), game::FormatN2(total));
  EXPECT_TRUE(Shown("TargetCourse/Timer/Current"));
  EXPECT_FALSE(SwitchShown(kEnd));
  EXPECT_EQ(Switch(kEnd)->currentState, InteractiveSwitch::State::DISABLED);
  EXPECT_EQ(Plays("course_end"), 1);
}

}  // namespace
