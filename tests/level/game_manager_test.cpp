// The gameplay manager on the real scene: the start, the briefing, pause and
// settings, start-point moves, the result dialogs and the ways out.
#include <climits>
#include <optional>
#include "level/level_manager.h"
#include "platform/audio/audio_log.h"
#include "tests/level/level_fixture.h"

using namespace level_tests;
using engine::Time;

namespace {

// Loads the gameplay scene through the LevelTest fixture, acts on it by clicking its buttons or
// calling the manager, and moves the clock on by frames or seconds. The effects are read from what
// is shown, the time scale, the stored preferences and the current scene. Tables that start the
// level inside their loop give each case a fresh manager, while those that start it once carry its
// state from row to row, so their order matters. The constant is the distance within which two
// places count as the same.
constexpr float kNear = 0.02f;

TEST_F(LevelTest, TheStoredStartPointPlacesThePlayerAndTheStoredModeSwitchesTheBots) {
  struct Case {
    // Empty means the key is not stored at all, which differs from a stored 0.
    std::optional<int> startposition, multiplayer;
    const char* placedAt;  // null: where the scene put the player
    bool botsOn;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "StartPoints/Start0", false},  // fresh install
      {2, 0, "StartPoints/Start2", false},
      {3, 1, "StartPoints/Start3", true},
      {1, 5, "StartPoints/Start1", true},  // any value but 0 leaves the bots on
      {4, 0, nullptr, false},              // one past the last start point
      {-1, 1, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startposition.value_or(-99) << " / " << c.multiplayer.value_or(-99));
    // Without this, a key left unset by one case would keep the value of the case before.
    engine::PlayerPrefs::DeleteAll();
    std::map<std::string, int> prefs;
    if (c.startposition) prefs["startposition"] = *c.startposition;
    if (c.multiplayer) prefs["multiplayer"] = *c.multiplayer;
    Load(prefs);
    // Taken before the first frame, in which the manager moves the player; an index without a
    // start point must leave the player here.
    const Vector3 scenePlace = Player()->position();
    Frames(1);
    const engine::Transform* expected = c.placedAt ? At(c.placedAt)->transform() : nullptr;
    EXPECT_LT(Vector3::Distance(Player()->position(), expected ? expected->position() : scenePlace), kNear);
    if (expected) {
      EXPECT_LT(engine::Quaternion::Angle(Player()->rotation(), expected->rotation()), 0.5f);
    }
    EXPECT_EQ(Shown("Multiplayer"), c.botsOn);
  }
}

TEST_F(LevelTest, TheStartFadesInAndHidesTheBriefingAfterThreeSecondsOfGameTime) {
  PlayLevel(1);
  EXPECT_TRUE(Shown("Canvas/GamePlayUI"));
  EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  EXPECT_EQ(MessageLine(), "Reach the marked point");
  Seconds(2.1);
  EXPECT_FALSE(Shown("Canvas/WaitPanel"));
  EXPECT_TRUE(Shown("Canvas/MissionBriefing"));
  Seconds(0.8);
  EXPECT_TRUE(Shown("Canvas/MissionBriefing"));
  // Adds up to 3.1 seconds, just past the three; the check before it stood at 2.9.
  Seconds(0.2);
  EXPECT_FALSE(Shown("Canvas/MissionBriefing"));

  // The wait stands still while the game is paused.
  PlayLevel(1);
  Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_TRUE(Shown("Canvas/MissionBriefing"));
  Time::SetTimeScale(1);
  // Counted from zero again: the five paused seconds added no game time, so the full three are
  // still to run.
  Seconds(3.1);
  EXPECT_FALSE(Shown("Canvas/MissionBriefing"));
}

TEST_F(LevelTest, TheFadeInIsLinearTheColourOnGameTimeAndTheCrossFadeOnRealTime) {
  struct Case {
    float timeScale;  // after the first frame
    float colourAlpha, crossFadeAlpha;  // one second in
  };
  // The fade takes two seconds, so one second in gives 1 - 1/2 = 0.5. With the time scale at 0 the
  // colour stays at 1.0, while the cross-fade still reaches 0.5.
  for (const Case c : {Case{1, 0.5f, 0.5f}, Case{0, 1.0f, 0.5f}}) {
    SCOPED_TRACE(c.timeScale);
    PlayLevel(1);
    Time::SetTimeScale(c.timeScale);
    Seconds(1);
    auto* panel = At("Canvas/WaitPanel")->GetComponent<engine::Image>();
    EXPECT_NEAR(panel->color().a, c.colourAlpha, 0.01f);
    EXPECT_NEAR(panel->crossFadeAlpha(), c.crossFadeAlpha, 0.01f);
    EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  }
}

TEST_F(LevelTest, TheBriefingButtonHidesTheBriefingAtOnce) {
  PlayLevel(1);
  Click("HideMsnBriefingNow");
  EXPECT_FALSE(Shown("Canvas/MissionBriefing"));
}

TEST_F(LevelTest, PauseSettingsAndResumeSetTheTimeScaleAndPauseAsksForOneInterstitial) {
  for (const bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "with an ad manager" : "without an ad manager");
    AdmobManager* ads = withAds ? StartAds() : nullptr;
    PlayLevel(1);
    Click("BtnPause");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("Canvas/PauseDialog"));
    EXPECT_FALSE(Shown("Canvas/GamePlayUI"));
    // Without a manager there is nothing to count, so the check compares 1 with 1; that pass shows
    // that pausing works with no ads present.
    EXPECT_EQ(ads ? ads->showCount : 1, 1);
    Click("BtnResume");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("Canvas/PauseDialog"));
    EXPECT_TRUE(Shown("Canvas/GamePlayUI"));
    for (const char* scheme : {"Steering", "Arrows", "Accelrometer"}) {
      SCOPED_TRACE(scheme);
      Click("SettingBtn");
      // The settings slow the game to a tenth and do not stop it, unlike the pause; picking a
      // control scheme closes the panel and restores full speed.
      EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
      EXPECT_TRUE(Shown("Canvas/SettingPanel"));
      Click(scheme);
      EXPECT_EQ(Time::timeScale(), 1.0f);
      EXPECT_FALSE(Shown("Canvas/SettingPanel"));
    }
    EXPECT_EQ(ads ? ads->showCount : 1, 1);  // the settings ask for none
    // Removed so that the next pass really has no ad manager to find.
    if (ads) world().DestroyImmediate(ads->gameObject());
  }
}

TEST_F(LevelTest, EverySecondMoveToAStartPointAsksForAnInterstitialAndInvalidOnesCountNothing) {
  AdmobManager* ads = StartAds();
  PlayLevel(1);
  struct Step {
    int pos;
    int moves, requests;
  };
  // Moves to 0 and 1 make two, hence the first request. The refused 4 and -1 leave the count at an
  // even 2 and must not ask again; 2 makes three, and 3 makes four, the second request.
  const Step steps[] = {{0, 1, 0}, {1, 2, 1}, {4, 2, 1}, {-1, 2, 1}, {2, 3, 1}, {3, 4, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.pos);
    Manager()->ChangePosition(s.pos);
    EXPECT_EQ(Manager()->c, s.moves);
    EXPECT_EQ(ads->showCount, s.requests);
  }
  EXPECT_EQ(Player()->position(), At("StartPoints/Start3")->transform()->position());
}

TEST_F(LevelTest, ACompletionUnlocksOneMoreLevelUpToTheNumberOfLevels) {
  struct Case {
    int unlocked, level;
    bool levelManager;
    int expected;
    bool nextShown;
  };
  // Finishing level 3 with 4 unlocked still gives 5: the level played need not be the newest one.
  // Ten stays ten, and without a level manager nothing is unlocked. The next button depends on the
  // level played, so it shows at 9 but not at 10 or 11.
  const Case cases[] = {
      {4, 3, true, 5, true},   {10, 9, true, 10, true}, {9, 10, true, 10, false},
      {4, 4, false, 4, true},  {4, 10, false, 4, false}, {10, 11, true, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << " at level " << c.level << (c.levelManager ? "" : " without levels"));
    Play({{"_LevelUnlock", c.unlocked}, {"_Level", c.level}});
    if (!c.levelManager) world().DestroyImmediate(engine::FindObjectOfType<game::LevelManager>()->gameObject());
    Manager()->LevelComplete();
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Shown("Canvas/GamePlayUI"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_LevelUnlock"), c.expected);
    EXPECT_EQ(Shown("Canvas/LevelCompleteDialog/BtnNext"), c.nextShown);
  }
}

TEST_F(LevelTest, DamageEndsTheLevelOnceTheHealthIsSpent) {
  PlayLevel(1);
  Manager()->DamagingCar(0.5f);
  EXPECT_FALSE(Over());
  // Half the damage leaves some health; the second half spends it, and the level ends within this
  // call, before another frame.
  Manager()->DamagingCar(0.5f);
  EXPECT_TRUE(Over());
  EXPECT_FALSE(Shown("Canvas/GamePlayUI"));
  EXPECT_TRUE(log.Contains("Game Over"));
  // The opaque wait panel comes a frame later, under the dialog, and the start's fade no longer hides it.
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  EXPECT_FLOAT_EQ(WaitPanelAlpha(), 1.0f);
  Seconds(3);
  EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  Click("BtnMainMenu");  // the dialog's buttons still work
  Frames(1);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(LevelTest, TheGameOverPanelTurnsOpaqueTheFrameAfterTheDialog) {
  PlayLevel(1);
  Seconds(2.1);  // the fade-in is over and its panel hidden
  // Were the start's panel still up, the checks below could not tell it from the one that game
  // over brings.
  ASSERT_FALSE(Shown("Canvas/WaitPanel"));
  Manager()->GameOver();
  EXPECT_TRUE(Over());
  EXPECT_FALSE(Shown("Canvas/WaitPanel"));
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  EXPECT_FLOAT_EQ(WaitPanelAlpha(), 1.0f);
}

TEST_F(LevelTest, MainMenuFromThePauseDialogShowsTheOpaquePanelFirst) {
  PlayLevel(1);
  Seconds(2.1);
  Click("BtnPause");
  Click("BtnMainMenu");  // the pause dialog's: the only one on screen
  // Checked before any frame runs: the click itself puts the panel up, and the scene changes in
  // the frame after.
  EXPECT_TRUE(Shown("Canvas/WaitPanel"));
  EXPECT_FLOAT_EQ(WaitPanelAlpha(), 1.0f);
  Frames(1);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(LevelTest, ThePlayerHittingAPersonIsToldSo) {
  PlayLevel(1);
  Manager()->KilledPerson();
  EXPECT_EQ(MessageLine(), "Oh no.. You hit a person");
}

TEST_F(LevelTest, TheLeftTimeReadsInMinutesAndSecondsForALevelWithAnEntry) {
  // The scene's times: 120 s for level 1, 150 s for level 2, ..., 300 s for level 10.
  struct Case {
    int level;
    float entry;  // replaces the level's entry when above 0
    int minutes, seconds;
  };
  // Both parts are cut down, not rounded: 125.7 s is 2 minutes and 5 seconds, and 59.99 s is 0 and
  // 59. Levels 0 and 11 have no entry and read as 0 and 0.
  const Case cases[] = {{1, 0, 2, 0}, {2, 0, 2, 30}, {10, 0, 5, 0}, {1, 125.7f, 2, 5},
                        {1, 59.99f, 0, 59}, {0, 0, 0, 0}, {11, 0, 0, 0}};
  PlayLevel(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.entry);
    engine::PlayerPrefs::SetInt("_Level", c.level);
    // The replaced entry stays for the later rows, so the row that reads level 1's own time must
    // come first. Only level 1 is given a replacement, which keeps the index at 0.
    if (c.entry > 0) Manager()->m_leftTime[static_cast<size_t>(c.level - 1)] = c.entry;
    EXPECT_EQ(Manager()->GetLeftMinutes(), c.minutes);
    EXPECT_EQ(Manager()->GetLeftSeconds(), c.seconds);
  }
}

TEST_F(LevelTest, ADelayedCallRunsAfterItsGameTimeOrAtOnce) {
  struct Case {
    float time;
    bool paused;
    int callsAtOnce, callsAfterHalf, callsAfterOne;
  };
  // A delay of 0.75 s has not run at 0.5 s but has by 1 s; paused, it does not run at all. Zero
  // and negative delays run inside DelayedCall itself, before it returns.
  const Case cases[] = {{0.75f, false, 0, 0, 1}, {0.75f, true, 0, 0, 0}, {0, false, 1, 1, 1}, {-1, false, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << (c.paused ? " paused" : ""));
    PlayLevel(1);
    if (c.paused) Time::SetTimeScale(0);
    int calls = 0;
    Manager()->DelayedCall([&] { ++calls; }, c.time);
    EXPECT_EQ(calls, c.callsAtOnce);
    Seconds(0.5);
    EXPECT_EQ(calls, c.callsAfterHalf);
    Seconds(0.5);
    EXPECT_EQ(calls, c.callsAfterOne);
  }
  Manager()->DelayedCall(nullptr, 0);  // nothing to run
  // An empty callback must also be accepted on the delayed path, and the second that follows takes
  // the clock past the moment it falls due.
  Manager()->DelayedCall(nullptr, 0.5f);
  Seconds(1);
}

TEST_F(LevelTest, NextGoesOnThroughLoadingWhileReplayAndMainMenuKeepTheLevel) {
  struct Case {
    const char* button;
    bool gameOver;  // leave from the game-over dialog rather than the level-complete one
    const char* scene;
    int level;
  };
  const Case cases[] = {
      {"NextBtn", false, "Loading", 4},
      {"BtnReplay", false, "GamePlay", 3},
      {"BtnReplay", true, "GamePlay", 3},
      {"BtnMainMenu", true, "MainMenu", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PlayLevel(3);
    // Makes the move count 1, so finding 0 after a replay proves that the manager is new.
    Manager()->ChangePosition(1);
    if (c.gameOver) Manager()->GameOver();
    else Manager()->LevelComplete();
    // Game over raises its wait panel one frame late; the button is clicked with that panel
    // already there.
    Frames(1);
    Click(c.button);
    if (std::string_view(c.button) != "BtnReplay") {
      EXPECT_FLOAT_EQ(WaitPanelAlpha(), 1.0f);
    }
    Frames(1);
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_Level"), c.level);
    if (std::string_view(c.scene) == "GamePlay") {
      // A fresh visit: the manager's state starts again.
      EXPECT_EQ(Manager()->c, 0);
      EXPECT_FALSE(Completed());
      EXPECT_FALSE(Over());
    }
  }
}

TEST_F(LevelTest, HornAndSirenPlayOnceOverEachOther) {
  PlayLevel(1);
  Click("HornPlay");
  Click("SirenPlay");
  const auto& events = engine::AudioLog::Events();
  // Exactly two entries: the second click adds its sound without a stop being logged for the
  // first. The check is fatal because both entries are indexed below.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, "one_shot");
  EXPECT_EQ(events[0].clip, "car_horn");
  EXPECT_EQ(events[1].clip, "police_siren");
}

TEST_F(LevelTest, TheTimeReadOutsTakeAnyLevelTimeTheSceneGives) {
  struct Case {
    float seconds;
    int minutes, rest;
  };
  // Minutes round down while seconds keep the sign of the time: -30 s gives -1 and -30. For 1e30
  // the minutes stop at INT_MAX, and the -1 there only marks that no exact second is expected.
  const Case cases[] = {{125, 2, 5}, {59.9f, 0, 59}, {-30, -1, -30}, {1e30f, INT_MAX, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    PlayLevel(1);
    Manager()->m_leftTime = {c.seconds};
    EXPECT_EQ(Manager()->GetLeftMinutes(), c.minutes);
    // A negative rest is a real expectation when the time itself is negative, so the sign of the
    // rest alone cannot pick the branch.
    if (c.rest >= 0 || c.seconds < 0) {
      EXPECT_EQ(Manager()->GetLeftSeconds(), c.rest);
    } else {
      EXPECT_GE(Manager()->GetLeftSeconds(), 0);  // some second of the minute
      EXPECT_LT(Manager()->GetLeftSeconds(), 60);
    }
  }
}

}  // namespace
