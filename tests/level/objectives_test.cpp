// Level roots, goal points, companions, vehicles, hazards and level-complete
// volumes on the real scene, reached by moving the player.
#include "level/level_manager.h"
#include "level/mission_ai.h"
#include "onfoot/fly_behaviour.h"
#include "platform/input/input_feed.h"
#include "level/game_over.h"
#include "platform/physics/box_collider.h"
#include "tests/level/level_fixture.h"

using namespace level_tests;

namespace {

// Puts the player on goal points, pick-ups, vehicles and hazards of the loaded gameplay scene and
// checks the dialogs, messages, stored preferences and log that result. The tests load the scene
// with a stored level first. Where something must change before the level is chosen, the test uses
// Load and runs the first frame itself. MoveTo then gives physics three frames to report contacts,
// and a move into the open between two visits makes the second one a new entry. Tests with a case
// table reload the scene in each round, so pick-ups and dialogs start over.
std::vector<int> ActiveRoots() {
  std::vector<int> active;
  for (int n = 1; n <= 10; ++n) {
    if (engine::World::Get().FindByPath("Levels/Level" + std::to_string(n))->activeSelf()) active.push_back(n);
  }
  return active;
}

TEST_F(LevelTest, TheStoredLevelOrTheTestLevelSwitchesItsRootOn) {
  struct Case {
    int stored;
    int testLevel;  // 0: not in test mode
    std::vector<int> active;
    int storedAfter;
  };
  // The third row shows that the test level wins: with 2 stored and 7 tested, root 7 goes on, root
  // 2 stays off, root 4 is left as found, and 7 is stored. Test level 11 has no root among the
  // ten, so nothing more goes on, yet 11 is still stored.
  const Case cases[] = {{0, 0, {}, 0}, {3, 0, {3}, 3}, {2, 7, {4, 7}, 7}, {2, 11, {4}, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", test level " << c.testLevel);
    // Load rather than PlayLevel: the root and the test fields below must be set before the first
    // frame, which picks the level.
    Load({{"_Level", c.stored}});
    // A root the scene has on: test mode leaves it so, a stored level switches it off.
    At("Levels/Level4")->SetActive(true);
    if (c.testLevel) {
      auto* levels = engine::FindObjectOfType<game::LevelManager>();
      levels->isTesting = true;
      levels->TestLevel = c.testLevel;
    }
    Frames(1);
    EXPECT_EQ(ActiveRoots(), c.active);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_Level"), c.storedAfter);
    EXPECT_TRUE(log.Contains(".........Levels LEngth 10"));
  }
}

TEST_F(LevelTest, AtLevelsOneToThreeTheGoalCompletesWhereverTheCompanionIs) {
  PlayLevel(3);
  MoveTo("Levels/Level3/CatPickup");
  EXPECT_TRUE(Shown("Levels/Level3/Cat"));
  EXPECT_TRUE(Shown("Levels/Level3/GoalPoint"));
  Frames(1);
  // FindByPath finds inactive objects too, as ActiveRoots relies on, so null means the pick-up was
  // destroyed and not just hidden.
  EXPECT_EQ(world().FindByPath("Levels/Level3/CatPickup"), nullptr);  // taken for good
  // Far beyond the ten units that level five allows, so completing here shows that level three
  // does not measure the distance.
  At("Levels/Level3/Cat")->transform()->SetPosition({-100, 0, 100});
  MoveTo("Levels/Level3/GoalPoint");
  EXPECT_TRUE(Completed());
}

TEST_F(LevelTest, OnlyMissionsOneAndTwoReportTheyAreDone) {
  PlayLevel(1);
  struct Case {
    const char* root;
    const char* logged;  // null: nothing
  };
  const Case cases[] = {{"Levels/Level1", "Mission 1 Done"}, {"Levels/Level2", "Mission 2 Done"},
                        {"Levels/Level3", nullptr}, {"Levels/Level10", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    log.Clear();
    // Called directly, so the roots that level 1 leaves switched off can be tested without playing
    // their missions.
    At(c.root)->GetComponent<game::MissionAI>()->MissionDone();
    if (c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1u);
    }
    // Has an effect only for rows with a null line, where no entry containing "Done" may appear.
    // The other rows are settled by the count above.
    EXPECT_FALSE(log.Contains("Done") && !c.logged);
  }
}

TEST_F(LevelTest, AtStoredLevelZeroAGoalPointCompletesNothing) {
  PlayLevel(0);
  // Stored level 0 leaves every root off, so the goal point has to be switched on by hand to be
  // touched at all.
  At("Levels/Level1")->SetActive(true);
  MoveTo("Levels/Level1/GoalPoint");
  EXPECT_FALSE(Completed());
}

TEST_F(LevelTest, TheLastCompanionPickedUpIsTheOneTheGoalWaitsFor) {
  struct Case {
    float girlOff, boyOff;  // from level 4's goal point
    bool completes;
  };
  // The boy is picked up last in both rounds, so only his distance matters: at 50 he blocks the
  // goal though the girl is at 2, and at 2 he completes it though she is at 50.
  for (const Case c : {Case{2, 50, false}, Case{50, 2, true}}) {
    SCOPED_TRACE(testing::Message() << "girl " << c.girlOff << ", boy " << c.boyOff);
    PlayLevel(4);
    HoldPlayer();
    At("Levels/Level5")->SetActive(true);  // a second pick-up in reach
    MoveTo("Levels/Level4/GirlWaiting/Pickup");
    // The order of these two moves is what the test is about; swapping them would make the girl
    // the one the goal waits for.
    MoveTo("Levels/Level5/BoyWaiting/Pickup");
    const Vector3 goal = At("Levels/Level4/GoalPoint")->transform()->position();
    At("Levels/Level4/Girl")->transform()->SetPosition(goal + Vector3(c.girlOff, 0, 0));
    At("Levels/Level5/Boy")->transform()->SetPosition(goal + Vector3(c.boyOff, 0, 0));
    MoveAway();
    MoveTo(goal);
    EXPECT_EQ(Completed(), c.completes);
  }
}

TEST_F(LevelTest, AtLevelFiveTheGoalCountsOnlyWithThePickedUpCompanionNearby) {
  struct Case {
    float companionDistance;
    bool completes;
  };
  // The player is held exactly on the goal, so the offset is the measured distance. The limit
  // includes 10 itself, and 10.5 is already too far.
  for (const Case c : {Case{10, true}, Case{10.5f, false}}) {
    SCOPED_TRACE(c.companionDistance);
    PlayLevel(5);
    HoldPlayer();
    const Vector3 goal = At("Levels/Level5/GoalPoint")->transform()->position();
    // Reached before the pick-up: nothing happens.
    At("Levels/Level5/GoalPoint")->SetActive(true);
    MoveTo(goal);
    EXPECT_FALSE(Completed());
    // The unchanged message tells this early visit from a refused one, which would have replaced
    // the text with the "Far From you" line.
    EXPECT_EQ(LevelMessage(), "Bring the boy to the point");

    MoveTo("Levels/Level5/BoyWaiting/Pickup");
    EXPECT_FALSE(Shown("Levels/Level5/BoyWaiting"));
    EXPECT_TRUE(Shown("Levels/Level5/Boy"));
    At("Levels/Level5/Boy")->transform()->SetPosition(goal + Vector3(c.companionDistance, 0, 0));
    MoveAway();
    MoveTo(goal);
    EXPECT_EQ(Completed(), c.completes);
    // A refusal overwrites the level's own entry in MSg, at index 4 for level 5, so the original
    // instruction is lost until the scene is loaded again.
    EXPECT_EQ(LevelMessage(), c.completes ? "Bring the boy to the point"
                                          : "Your Companion(s) is Far From you, Come with your Companion(s)");
    EXPECT_EQ(MessageLine(), LevelMessage());
  }
}

TEST_F(LevelTest, WhileFlyingNoGoalPickUpOrVehicleCounts) {
  struct Case {
    int level;
    const char* trigger;
  };
  const Case cases[] = {{1, "Levels/Level1/GoalPoint"}, {2, "Levels/Level2/MedicPickup"},
                        {7, "Levels/Level7/GetawayCar"}, {1, "Untagged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    PlayLevel(c.level);
    if (std::string_view(c.trigger) == "Untagged") {  // any trigger at all: the check comes first
      GameObject* volume = GameObject::Create("Untagged");
      volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
      // The same open spot MoveAway uses, away from the scene's own triggers, so that only this
      // volume can cause the message.
      volume->transform()->SetPosition({-25, 0, -5});
    }
    engine::InputFeed::Press("Fly");  // as a player takes off
    Frames(2);
    // Stops the test if take-off failed, since the checks below would then be made on a player who
    // is walking.
    ASSERT_TRUE(At("Player")->GetComponent<game::FlyBehaviour>()->fly);
    MoveTo(c.trigger);
    EXPECT_FALSE(Completed());
    // A pick-up that counted would have been destroyed, so finding it still there shows the touch
    // was ignored.
    EXPECT_NE(world().FindByPath(c.trigger), nullptr);
    EXPECT_FALSE(Shown("Levels/Level2/Medic"));
    EXPECT_EQ(LevelMessage(), "Flying... Land First");
    EXPECT_EQ(MessageLine(), "Flying... Land First");
  }
}

TEST_F(LevelTest, AHazardEndsTheLevelForItsTagsOnly) {
  struct Case {
    const char* tag;
    std::vector<std::string> hazardTags;
    size_t gameOvers;
  };
  const Case cases[] = {
      {"Player", {"Player"}, 1},
      {"Player", {"Player", "Player"}, 2},  // a tag listed twice counts twice
      {"Untagged", {"Player"}, 0},
      {"Vehicle", {"Player", "Vehicle"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    log.Clear();
    PlayLevel(1);
    // Each round loads the scene again, so the tags are set anew, before anything touches the
    // fire.
    At("Levels/Level1/Fire")->GetComponent<game::GameOver>()->tags = c.hazardTags;
    const Vector3 fire = At("Levels/Level1/Fire")->transform()->position();
    if (std::string_view(c.tag) == "Player") {
      MoveTo(fire);
    } else {
      GameObject* other = GameObject::Create("Crate");
      other->SetTag(c.tag);
      other->AddComponent<engine::BoxCollider>();
      // Kinematic, so that gravity does not carry the crate off the spot while the contact is
      // reported.
      other->AddComponent<engine::Rigidbody>()->isKinematic = true;
      other->transform()->SetPosition(fire + Vector3(0, 1, 0));
      Frames(3);
    }
    EXPECT_EQ(Over(), c.gameOvers > 0);
    // The dialog looks the same after one or two endings, so only the log shows that a doubled tag
    // ends the level twice.
    EXPECT_EQ(log.Count("Game Over"), c.gameOvers);
  }
}

TEST_F(LevelTest, ALevelCompleteVolumeOrAVehicleCompletesTheLevelEachTimeThePlayerComes) {
  struct Case {
    int level;
    const char* trigger;
  };
  for (const Case c : {Case{9, "Levels/Level9/Finish"}, Case{8, "Levels/Level8/GetawayCar"}}) {
    SCOPED_TRACE(c.trigger);
    // Preferences outlive a scene load, so the unlock count is put back to 0 or the second round
    // would start from 2.
    Play({{"_Level", c.level}, {"_LevelUnlock", 0}});
    MoveTo(c.trigger);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_LevelUnlock"), 1);
    MoveAway();
    MoveTo(c.trigger);
    // The count goes from 0 to 1 to 2: the second visit unlocks again even though the level was
    // already completed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_LevelUnlock"), 2);
  }
}

TEST_F(LevelTest, OnlyThePlayerSetsOffALevelCompleteVolume) {
  PlayLevel(9);
  GameObject* other = GameObject::Create("Crate");
  other->AddComponent<engine::BoxCollider>();
  other->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // The volume is the one the player completes level 9 with, so here the difference lies in who
  // enters it.
  other->transform()->SetPosition(At("Levels/Level9/Finish")->transform()->position() + Vector3(0, 1, 0));
  Frames(3);
  EXPECT_FALSE(Completed());
}

TEST_F(LevelTest, TriggersWithoutAManagerOrAParentAreLoggedAndSkipped) {
  PlayLevel(4);
  // A pick-up placed at the root of the scene has no parent to hide.
  GameObject* loose = world().FindByPath("Levels/Level4/GirlWaiting/Pickup");
  loose->transform()->SetParent(nullptr);
  MoveTo(loose->transform()->position());
  // Read right after the move, while the object still exists; level three's pick-up is gone one
  // frame later.
  EXPECT_FALSE(loose->activeSelf());
  EXPECT_TRUE(Shown("Levels/Level4/Girl"));
  // With its parent link cut, the pick-up no longer hides the waiting figure, unlike the boy's on
  // level 5.
  EXPECT_TRUE(Shown("Levels/Level4/GirlWaiting"));

  // Removed at once and not at the end of a frame, so the goal and the fire below are both touched
  // with no manager present.
  world().DestroyImmediate(At("GameManager"));
  MoveTo("Levels/Level4/GoalPoint");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No gameplay manager in the scene: the level is not completed"));
  MoveTo("Levels/Level4/Fire");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No gameplay manager in the scene: the hazard ends nothing"));
}

}  // namespace
