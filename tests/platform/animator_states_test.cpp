// Animator state machines: conditions, exit times, triggers, any-state
// transitions, playing by name, and what faulty content and calls do.
#include <gtest/gtest.h>
#include "tests/platform/animator_fixture.h"

namespace animator_test {
namespace {

using StatesTest = AnimatorTest;

TEST_F(StatesTest, ATransitionIsTakenExactlyWhenItsConditionHolds) {
  struct Case {
    const char* condition;
    std::function<void(Animator*)> set;
    bool taken;
  };
  const Case cases[] = {
      {R"({"parameter": "f", "mode": "greater", "threshold": 0.5})", [](Animator* a) { a->SetFloat("f", 0.6f); }, true},
      {R"({"parameter": "f", "mode": "greater", "threshold": 0.5})", [](Animator* a) { a->SetFloat("f", 0.5f); }, false},
      {R"({"parameter": "f", "mode": "less", "threshold": -1})", [](Animator* a) { a->SetFloat("f", -2); }, true},
      {R"({"parameter": "f", "mode": "less", "threshold": 0})", [](Animator*) {}, false},
      {R"({"parameter": "i", "mode": "equals", "threshold": 2})", [](Animator* a) { a->SetInteger("i", 2); }, true},
      {R"({"parameter": "i", "mode": "equals", "threshold": 2})", [](Animator* a) { a->SetInteger("i", 3); }, false},
      {R"({"parameter": "i", "mode": "notEquals", "threshold": 0})", [](Animator* a) { a->SetInteger("i", 1); }, true},
      {R"({"parameter": "i", "mode": "greater", "threshold": 1})", [](Animator* a) { a->SetInteger("i", 2); }, true},
      {R"({"parameter": "b", "mode": "true"})", [](Animator* a) { a->SetBool("b", true); }, true},
      {R"({"parameter": "b", "mode": "true"})", [](Animator*) {}, false},
      {R"({"parameter": "b", "mode": "false"})", [](Animator*) {}, true},
      {R"({"parameter": "t", "mode": "trigger"})", [](Animator* a) { a->SetTrigger("t"); }, true},
      {R"({"parameter": "t", "mode": "trigger"})", [](Animator* a) { a->SetBool("t", true); }, false},  // not a bool
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    const std::string name = "Cond" + std::to_string(n++);
    Write("animators/" + name + ".json", std::string(R"({"parameters": [{"name": "f", "type": "float"},
        {"name": "i", "type": "int"}, {"name": "b", "type": "bool"}, {"name": "t", "type": "trigger"}],
      "layers": [{"name": "L", "states": [{"name": "From", "transitions": [{"to": "To", "conditions": [)") +
                                            c.condition + R"(]}]}, {"name": "To"}]}]})");
    Animator* a = Hero(name);
    c.set(a);
    Frames(1);
    EXPECT_EQ(State(a), c.taken ? "To" : "From");
  }
}

TEST_F(StatesTest, AnExitTimeHoldsATransitionUntilItsStateHasPlayedThatFar) {
  Write("animators/Exit.json", R"({"parameters": [{"name": "go", "type": "bool"}],
    "layers": [{"name": "L", "states": [
      {"name": "Once", "length": 1, "transitions": [{"to": "Loop", "exitTime": 0.5}]},
      {"name": "Loop", "length": 1, "loop": true,
       "transitions": [{"to": "End", "exitTime": 0.8, "conditions": [{"parameter": "go", "mode": "true"}]}]},
      {"name": "End"}]}]})");
  Animator* a = Hero("Exit");
  Frames(29);  // 0.483 s
  EXPECT_EQ(State(a), "Once");
  Frames(1);
  EXPECT_EQ(State(a), "Loop");
  // The condition alone is not enough before the exit point of the loop...
  a->SetBool("go", true);
  Frames(47);  // 0.783 of the loop
  EXPECT_EQ(State(a), "Loop");
  Frames(1);
  EXPECT_EQ(State(a), "End");
  // ... a condition that comes true after the exit point still counts within that loop,
  // and so does an exit point that one long frame jumps over.
  Write("animators/Exit2.json", R"({"parameters": [{"name": "go", "type": "bool"}],
    "layers": [{"name": "L", "states": [
      {"name": "Loop", "length": 1, "loop": true,
       "transitions": [{"to": "End", "exitTime": 0.5, "conditions": [{"parameter": "go", "mode": "true"}]}]},
      {"name": "End"}]}]})");
  Animator* late = Hero("Exit2");
  Frames(54);  // 0.9 of the loop
  late->SetBool("go", true);
  Frames(1);
  EXPECT_EQ(State(late), "End");
  Animator* jumped = Hero("Exit2");
  Frames(24);  // 0.4 of the loop
  jumped->SetBool("go", true);
  world().Step(0.7);  // to 1.1: past 0.5, and before the next loop's exit point
  EXPECT_EQ(State(jumped), "End");
}

TEST_F(StatesTest, ATriggerStaysSetUntilTheTransitionThatTestsItConsumesIt) {
  auto* probe = Hero()->gameObject()->AddComponent<AnimProbe>();
  Animator* a = probe->GetComponent<Animator>();
  a->SetTrigger("Shoot");
  EXPECT_TRUE(a->GetBool("Shoot"));
  Frames(1);
  EXPECT_EQ(State(a), "Fire");
  EXPECT_FALSE(a->GetBool("Shoot"));  // consumed by the transition
  Frames(18);                         // Fire lasts 0.3 s, then goes back by its exit time
  EXPECT_EQ(State(a), "Locomotion");
  Frames(30);
  EXPECT_EQ(State(a), "Locomotion");  // no second shot from the same trigger
  EXPECT_EQ(std::count(probe->calls.begin(), probe->calls.end(), "Fired@19"), 1);

  // While no transition can take it, a trigger waits; ResetTrigger drops it.
  a->SetBool("Fly", true);
  Frames(30);
  EXPECT_EQ(State(a), "Fly");
  a->SetBool("Fly", false);
  a->SetTrigger("Shoot");
  a->ResetTrigger("Shoot");
  Frames(2);
  EXPECT_EQ(State(a), "Locomotion");
}

TEST_F(StatesTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnState) {
  Animator* a = Hero();
  a->SetBool("Jump", true);  // Locomotion would go to Jump...
  a->SetBool("Fly", true);   // ... but the any-state transition to Fly wins
  Frames(1);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_EQ(State(a), "Locomotion");
  EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "Fly");
  Frames(15);  // 0.25 s of blend
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(State(a), "Fly");
  Frames(60);
  // Fly kept playing: its time grew by a second over its length of 2.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f, 0.01f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Fly"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Fly"));
}

TEST_F(StatesTest, PlayAndCrossFadeReachStatesByNameOnTheirLayers) {
  Animator* a = Hero();
  a->SetBool("Fly", true);
  a->Play("Fly");
  EXPECT_EQ(State(a), "Fly");
  Frames(30);
  a->Play("Fly");  // already current and no time given: it goes on
  EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  a->Play("Fly", 0, 0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a->SetBool("Fly", false);              // no way back out of the state below
  a->CrossFade("JumpOverCover", 0.25f);  // a quarter of Fly's 2 s
  Frames(29);
  EXPECT_TRUE(a->IsInTransition(0));
  Frames(1);
  EXPECT_EQ(State(a), "JumpOverCover");
  a->Play(Animator::StringToHash("Idle"));  // only the arms layer has it
  EXPECT_EQ(State(a, 1), "Idle");
  EXPECT_EQ(a->GetLayerIndex("Arms"), 1);
  EXPECT_EQ(a->layerCount(), 2);

  // Names that do not exist: one clear error each, and nothing changes.
  for (int i = 0; i < 3; ++i) {
    a->Play("Jmup");
    a->SetFloat("Sped", 1);
    a->SetFloat("Jump", 1);  // a bool
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(7).name, "");
  }
  EXPECT_EQ(State(a), "JumpOverCover");
  EXPECT_EQ(log.Count("no state 'Jmup' in 'Hero'"), 1u);
  EXPECT_EQ(log.Count("no parameter 'Sped' in 'Hero'"), 1u);
  EXPECT_EQ(log.Count("parameter 'Jump' is a bool, not a float"), 1u);
  EXPECT_EQ(log.Count("GetCurrentAnimatorStateInfo: no layer 7"), 1u);
}

TEST_F(StatesTest, FaultyControllerFilesAreNamedWithTheirPlaceAndTheCharacterRunsWithoutThem) {
  struct Case {
    const char* file;
    const char* expected;
  };
  const std::string state = R"({"name": "L", "states": [{"name": "A"}]})";
  const Case cases[] = {
      {R"({"layers": [)", "Bad0.json:1:"},
      {R"([])", "Bad1.json: expected an object, not array"},
      {R"({"layers": []})", "layers: a controller needs at least one layer"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "Rnu", "exitTime": 1}]}]}]})",
       "layers[0](L).states[0](A).transitions[0].to: unknown state 'Rnu'"},
      {R"({"layers": [{"name": "L", "defaultState": "Idle", "states": [{"name": "A"}]}]})",
       "layers[0](L).defaultState: unknown state 'Idle'"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A",
         "conditions": [{"parameter": "Sped", "mode": "greater", "threshold": 1}]}]}]}]})",
       "conditions[0].parameter: unknown parameter 'Sped'"},
      {R"({"parameters": [{"name": "b", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A",
         "transitions": [{"to": "A", "conditions": [{"parameter": "b", "mode": "greater", "threshold": 1}]}]}]}]})",
       "conditions[0].mode: mode 'greater' does not apply to this parameter's type"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "exitTme": 1}]}]}]})",
       "transitions[0]: unknown member 'exitTme'"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
       "transitions[0]: a transition needs conditions, an exit time or both"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": -1}]}]})",
       "states[0](A).length: number -1 out of range"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1e999}]}]})", "Bad10.json"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "events": [{"time": 1.5, "function": "F"}]}]}]})",
       "events[0].time: number 1.5 out of range"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "a second state named 'A'"},
      {R"({"parameters": [{"name": "s", "type": "float"}], "layers": [{"name": "L", "states": [{"name": "A",
         "rootMotion": [{"parameter": "s", "speeds": [[1, 1], [0, 2]]}]}]}]})",
       "rootMotion[0].speeds[1]: the values must rise from point to point"},
      {R"({"parameters": [{"name": "s", "type": "vector"}], "layers": []})", "unknown parameter type 'vector'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string name = "Bad" + std::to_string(n++);
    Write("animators/" + name + ".json", c.file);
    log.Clear();
    Animator* a = Hero(name);
    a->SetFloat("Speed", 1);
    a->SetTrigger("Shoot");
    a->Play("A");
    Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("animators/") + c.expected) ||
                log.Contains(LogLevel::Error, c.expected))
        << testing::PrintToString(log.Messages());
    EXPECT_EQ(State(a), "");
    EXPECT_EQ(log.Count("could not be loaded"), 1u);  // once, however often it is used
  }
  // A missing file, and a name that tries to leave the content folder.
  Animator* missing = Hero("Nope");
  Animator* outside = Hero("../animators/Hero");
  Frames(1);
  EXPECT_EQ(State(missing), "");
  EXPECT_EQ(State(outside), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'../animators/Hero' is not a content name"));
}

}  // namespace
}  // namespace animator_test
