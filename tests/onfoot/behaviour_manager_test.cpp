// The behaviour manager: which behaviour runs each step, registration,
// overriding, the temporary lock, sprinting with its camera zoom, and the
// ground test, on the player as the scene builds it.
#include "tests/onfoot/onfoot_fixture.h"

namespace onfoot_tests {
namespace {

using Calls = std::vector<std::string>;

// The probes append their name and the step they ran to `calls`, so comparing the whole list
// checks who ran, who did not, and in which order. Gravity and yaw show whether the manager did
// its own fallback work instead.
TEST_F(OnFootTest, EachStepRunsTheCurrentBehaviourUnlessOthersOverrideWithoutALock) {
  Build();
  Calls calls;
  auto* cover = AddProbe<CoverProbe>("cover", &calls);
  auto* aim = AddProbe<AimProbe>("aim", &calls);
  BasicBehaviour* m = Manager();
  struct Case {
    const char* name;
    bool locked, aimOverrides, aimEnabled, coverEnabled;
    Calls ran;
    bool gravity;  // off before the step
    float yaw;     // turned toward the last direction, +x, from +z
  };
  // Being disabled does not stop an overriding behaviour from running, but it does stop the
  // current one. Only when the current one is disabled and nobody overrides does the manager
  // switch gravity on and turn the player, by 0.06 of the 90 degrees, which is 5.4. In the last
  // row the lock keeps the override from running, yet the override still holds that fallback back.
  const Case cases[] = {
      {"current alone", false, false, true, true, {"cover.fixed", "cover.late"}, false, 0},
      {"overridden", false, true, true, true, {"aim.fixed", "aim.late"}, false, 0},
      {"overridden but locked", true, true, true, true, {"cover.fixed", "cover.late"}, false, 0},
      {"overridden by a disabled one", false, true, false, true, {"aim.fixed", "aim.late"}, false, 0},
      {"current disabled", false, false, true, false, {}, true, 90 * 0.06f},
      {"current disabled, locked and overridden", true, true, true, false, {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What the case before left behind goes first. Registering a behaviour counts only while the
    // default is current, as the next test shows, so the default is set again before cover is
    // registered.
    m->UnlockTempBehaviour(cover->GetBehaviourCode());
    m->RevokeOverridingBehaviour(aim);
    m->RegisterDefaultBehaviour(GenericBehaviour::CodeOf<MoveBehaviour>());
    m->RegisterBehaviour(cover->GetBehaviourCode());
    Body()->isKinematic = true;  // stays put, so that only turning shows
    Player()->SetRotation(Quaternion::identity());
    m->SetLastDirection(Vector3::right());
    if (c.locked) m->LockTempBehaviour(cover->GetBehaviourCode());
    if (c.aimOverrides) {
      EXPECT_TRUE(m->OverrideWithBehaviour(aim));
    }
    aim->SetEnabled(c.aimEnabled);
    cover->SetEnabled(c.coverEnabled);
    // Gravity is forced off, so finding it on after the step can only be the step's doing.
    Body()->useGravity = false;
    // Cleared last, because overriding above already tells the current behaviour and would leave
    // an entry in the list.
    calls.clear();
    Step();
    EXPECT_EQ(calls, c.ran);
    EXPECT_EQ(Body()->useGravity, c.gravity);
    EXPECT_NEAR(Yaw(), c.yaw, 1e-3);
    aim->SetEnabled(true);
    cover->SetEnabled(true);
  }
}

// Registering takes effect only from the default, so two behaviours cannot push each other out:
// the current one has to unregister first.
TEST_F(OnFootTest, OnlyTheDefaultBehaviourGivesWayToAnotherAndUnregisteringGoesBackToIt) {
  Build();
  Calls calls;
  auto* cover = AddProbe<CoverProbe>("cover", &calls);
  BasicBehaviour* m = Manager();
  const int move = GenericBehaviour::CodeOf<MoveBehaviour>(), fly = GenericBehaviour::CodeOf<FlyBehaviour>();
  const int coverCode = cover->GetBehaviourCode();
  EXPECT_NE(move, fly);
  // Zero stands for a free lock, so a behaviour's code must never be zero.
  EXPECT_GT(move, 0);
  EXPECT_EQ(m->GetDefaultBehaviour(), move);  // locomotion registers itself on its first frame
  EXPECT_TRUE(m->IsCurrentBehaviour(move));

  m->RegisterBehaviour(fly);
  EXPECT_TRUE(m->IsCurrentBehaviour(fly));
  m->RegisterBehaviour(coverCode);  // ignored: flying is current, not the default
  EXPECT_TRUE(m->IsCurrentBehaviour(fly));
  m->UnregisterBehaviour(coverCode);  // not current: ignored
  EXPECT_TRUE(m->IsCurrentBehaviour(fly));
  m->UnregisterBehaviour(fly);
  EXPECT_TRUE(m->IsCurrentBehaviour(move));
  // The same refusal the other way round, which shows that it does not depend on flying being the
  // current one.
  m->RegisterBehaviour(coverCode);
  m->RegisterBehaviour(fly);
  EXPECT_TRUE(m->IsCurrentBehaviour(coverCode));
}

// Nothing steps in this test: the overrides, the notice to the current behaviour and the refusals
// all take effect within the calls themselves.
TEST_F(OnFootTest, TheFirstOverrideTellsTheCurrentBehaviourOnceAndASecondOneIsRefused) {
  Build();
  Calls calls;
  auto* aim = AddProbe<AimProbe>("aim", &calls);
  auto* other = AddProbe<CoverProbe>("other", &calls);
  auto* current = AddProbe("current", &calls);
  BasicBehaviour* m = Manager();
  m->RegisterBehaviour(current->GetBehaviourCode());

  EXPECT_FALSE(m->IsOverriding());
  EXPECT_TRUE(m->OverrideWithBehaviour(aim));
  EXPECT_EQ(calls, Calls{"current.override"});
  // The refused second call adds no second entry either: one revoke below removes `aim`, and the
  // next revoke finds nothing.
  EXPECT_FALSE(m->OverrideWithBehaviour(aim));
  EXPECT_TRUE(m->OverrideWithBehaviour(other));  // one already overrides: nobody is told again
  EXPECT_EQ(calls, Calls{"current.override"});
  EXPECT_TRUE(m->IsOverriding());
  EXPECT_TRUE(m->IsOverriding(aim));
  EXPECT_FALSE(m->IsOverriding(current));

  EXPECT_TRUE(m->RevokeOverridingBehaviour(aim));
  EXPECT_FALSE(m->RevokeOverridingBehaviour(aim));
  // `other` still overrides, so revoking `aim` alone does not end the overriding.
  EXPECT_TRUE(m->IsOverriding());
  // One that is destroyed while it overrides counts no more.
  world().DestroyImmediate(other);
  EXPECT_FALSE(m->IsOverriding());
}

TEST_F(OnFootTest, TheTemporaryLockHasOneHolderAndOnlyItFreesIt) {
  Build();
  BasicBehaviour* m = Manager();
  struct Case {
    int holder;  // 0: free
    int asked;
    bool status;
  };
  // The status asks whether somebody else holds the lock. With 7 as holder, 7 itself reads false
  // and 8 reads true; 0 is nobody's code, so it reads true under any holder.
  for (const Case c : {Case{0, 0, false}, Case{0, 7, false}, Case{7, 7, false}, Case{7, 8, true}, Case{7, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "held by " << c.holder << ", asked by " << c.asked);
    // Frees what the row before may have locked. The last row's lock is left in place on purpose:
    // the lines after the loop start with 7 as the holder.
    m->UnlockTempBehaviour(7);
    if (c.holder) m->LockTempBehaviour(c.holder);
    EXPECT_EQ(m->GetTempLockStatus(c.asked), c.status);
  }
  m->LockTempBehaviour(8);  // held by 7: ignored
  m->UnlockTempBehaviour(8);
  // Had 8 taken the lock or freed it, this would read false, so one check covers both ignored
  // calls.
  EXPECT_TRUE(m->GetTempLockStatus(8));
  m->UnlockTempBehaviour(7);
  EXPECT_FALSE(m->GetTempLockStatus());
}

TEST_F(OnFootTest, SprintingNeedsMovementAndEveryBehavioursLeaveAndWidensTheViewUntilItEnds) {
  Build();
  Calls calls;
  auto* aim = AddProbe<AimProbe>("aim", &calls);
  struct Case {
    const char* name;
    bool sprintHeld;
    float vertical;
    bool forbidden;  // a behaviour clears its leave to sprint (aiming does)
    bool sprinting;
  };
  const Case cases[] = {
      {"held while moving", true, 1, false, true},
      {"held standing still", true, 0, false, false},
      {"held while a behaviour forbids it", true, 0.5f, true, false},
      {"moving without it", false, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The aim probe is neither current nor overriding here, yet its refusal still stops the
    // sprint.
    aim->SetCanSprint(!c.forbidden);
    if (c.sprintHeld) InputFeed::Hold("Sprint");
    InputFeed::Hold("Vertical", c.vertical);
    // The input gets two steps to take effect before the view is read, so that the next step alone
    // can be measured.
    Step(2);
    EXPECT_EQ(Manager()->IsSprinting(), c.sprinting);
    const float before = CameraComponent()->fieldOfView;
    Step();
    // The view eases toward 100 degrees by the frame time's share per frame, else stays.
    const float target = c.sprinting ? 100 : 60;
    // The expected value starts from the view just read, so it holds wherever the easing has got
    // to. From 60 degrees, a sprinting step of 0.02 seconds adds 40 * 0.02 = 0.8; without
    // sprinting the target is 60 and nothing is added.
    EXPECT_NEAR(CameraComponent()->fieldOfView, before + (target - before) * kStep, 1e-3);
    InputFeed::Release("Sprint");
    InputFeed::Release("Vertical");
    Step(2);
    // The player has moved by now, so it is put back at the origin for the next case, kinematic
    // for that step so that physics does not move it.
    Body()->isKinematic = true;
    Player()->SetPosition(Vector3::zero());
    Step();
    Body()->isKinematic = false;
    // When sprinting ends the view eases back to where it began.
    Step(300);
    // Easing only approaches the old view, hence the tolerance.
    EXPECT_NEAR(CameraComponent()->fieldOfView, 60, 0.01);
  }
}

TEST_F(OnFootTest, ThePlayerStandsOnGroundWithinAFifthOfAUnitBelowItsFeet) {
  Build();
  // A kinematic body stays at the height it is given; otherwise falling or being pushed out of the
  // ground would change the height under test.
  Body()->isKinematic = true;
  struct Case {
    float height;
    bool grounded;
  };
  // 0.15 and 0.3 lie on either side of the limit of 0.2. At -0.1 the feet are below the surface,
  // and that still counts as standing.
  for (const Case c : {Case{0, true}, Case{0.15f, true}, Case{0.3f, false}, Case{-0.1f, true}}) {
    SCOPED_TRACE(c.height);
    Player()->SetPosition({0, c.height, 0});
    Step();
    EXPECT_EQ(Manager()->IsGrounded(), c.grounded);
    EXPECT_EQ(Anim()->GetBool("Grounded"), c.grounded);
  }
}

TEST_F(OnFootTest, ABrokenSetUpIsNamedOnceAndNeverFailsAFrame) {
  // Set before the first world is built, since the expected errors can be logged from then on.
  errorsExpected = true;
  struct Case {
    const char* name;
    const char* objects;
    std::vector<const char*> errors;  // each logged exactly once
  };
  const Case cases[] = {
      {"no touch controls",
       R"({"template": "Player", "name": "Player", "components": [{"type": "BasicBehaviour", "playerCamera": "Cam"}]},
          {"name": "Cam", "components": [{"type": "ThirdPersonOrbitCam", "player": "Player"}]})",
       {"no touch axis named 'Horizontal': it reads as 0", "no touch axis named 'Vertical': it reads as 0",
        "no touch axis named 'Mouse ScrollWheel': it reads as 0", "no touch axis named 'Aim': it reads as 0",
        "no touch axis named 'Fire1': it reads as 0", "no touch axis named 'Change': it reads as 0"}},
      {"no camera",
       R"({"template": "Player", "name": "Player"},
          {"name": "TouchControls", "components": [{"type": "TouchControls", "axes": ["Horizontal", "Vertical",
           "Mouse ScrollWheel", "Aim", "Fire1", "Change"]}]})",
       {"BasicBehaviour: playerCamera carries no orbit camera"}},
      {"no manager",
       R"({"name": "Player", "components": [{"type": "Rigidbody"}, {"type": "CapsuleCollider"},
           {"type": "MoveBehaviour"}, {"type": "FlyBehaviour"}]})",
       {"MoveBehaviour needs a BasicBehaviour on its object", "FlyBehaviour needs a BasicBehaviour on its object"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before building, so that errors logged during the build are counted as well.
    log.Clear();
    // Each case's objects follow the ground inside the same array, so their text starts with an
    // object and has no brackets or trailing comma of its own.
    world().BuildObjects(ParseJson(std::string(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
      )") + c.objects + "]}"),
                         "broken set-up");
    // Moving, jumping and flying are all asked for, so that the frames go through the behaviours'
    // working paths and not just their idle ones.
    InputFeed::Hold("Vertical", 1);
    InputFeed::Press("Jump");
    InputFeed::Press("Fly");
    Step(60);
    // Over 60 steps a complaint repeated in each frame would be counted many times, so a count of
    // one shows that it is made once.
    for (const char* e : c.errors) EXPECT_EQ(log.Count(e), 1u) << e;
    size_t errors = 0;
    for (const LogEntry& e : log.Entries()) errors += e.level == LogLevel::Error;
    EXPECT_EQ(errors, c.errors.size());  // nothing thrown in a frame, nothing else wrong
    InputFeed::Release("Vertical");
    ClearScene();
  }
}

}  // namespace
}  // namespace onfoot_tests
