// Input by name: presses latched per frame, holds, releases, keys and axes.
#include <gtest/gtest.h>
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/input/touch_controls.h"
#include "platform/input/touch_input.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Writes down, per frame, every callback that saw "E" go down.
class PressWatcher : public Component {
 public:
  static void Describe(TypeBuilder<PressWatcher>&) {}
  std::vector<std::string> seen;
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void Note(const char* where) {
    if (Input::GetKeyDown("e") && TouchInput::GetButtonDown("E")) {
      seen.push_back(std::to_string(Time::frameCount()) + ":" + where);
    }
  }
};

class InputTest : public testing_support::EngineTest {
 protected:
  struct State {
    bool held, down, up;
    friend bool operator==(const State&, const State&) = default;
  };
  static State Button(const char* name) {
    return {TouchInput::GetButton(name), TouchInput::GetButtonDown(name), TouchInput::GetButtonUp(name)};
  }
  static State Key(const char* name) { return {Input::GetKey(name), Input::GetKeyDown(name), Input::GetKeyUp(name)}; }
  static constexpr State kIdle{false, false, false}, kDown{true, true, false}, kHeld{true, false, false},
      kUp{false, false, true};
};

TEST_F(InputTest, APressIsDownForExactlyOneFrameIncludingItsFixedSteps) {
  TypeRegistry::Register<PressWatcher>("PressWatcher");
  auto* watcher = GameObject::Create("W")->AddComponent<PressWatcher>();
  Frames(1);
  InputFeed::Press("E");
  EXPECT_EQ(Key("E"), kIdle);  // not before the next frame starts
  for (int i = 0; i < 3; ++i) world().Step(0.05);  // frame 2 holds 0.0167 + 0.05 s: three fixed steps
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"2:fixed", "2:fixed", "2:fixed", "2:update"}));
  EXPECT_EQ(Key("E"), kIdle);
}

TEST_F(InputTest, PressesHoldsAndReleasesGoThroughTheirFrames) {
  struct Case {
    const char* name;
    std::function<void()> feed;
    std::vector<State> frames;  // what each following frame reads
  };
  const std::vector<Case> cases = {
      {"press", [] { InputFeed::Press("Fire"); }, {kDown, kUp, kIdle}},
      {"two presses read as two", [] { InputFeed::Press("Fire"); InputFeed::Press("Fire"); },
       {kDown, kUp, kDown, kUp, kIdle}},
      {"hold", [] { InputFeed::Hold("Fire"); }, {kDown, kHeld, kHeld}},
      {"hold and release between frames still presses", [] { InputFeed::Hold("Fire"); InputFeed::Release("Fire"); },
       {kDown, kUp, kIdle}},
      {"on-screen button", [] { TouchInput::SetButtonDown("Fire"); }, {kDown, kHeld}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFeed::Reset();
    Frames(1);
    c.feed();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      Frames(1);
      EXPECT_EQ(Button("Fire"), c.frames[i]) << "frame " << i;
    }
  }
  InputFeed::Reset();
  InputFeed::Hold("Fire");
  Frames(3);
  InputFeed::Release("Fire");
  Frames(1);
  EXPECT_EQ(Button("Fire"), kUp);
  Frames(1);
  EXPECT_EQ(Button("Fire"), kIdle);
}

TEST_F(InputTest, KeyNamesIgnoreCaseAndReachTheKeyboardAndTheTouchButton) {
  InputFeed::Press("Alpha1");
  InputFeed::Hold("leftshift");
  InputFeed::Press("Jump");  // not a key: touch only
  Frames(1);
  EXPECT_EQ(Key("1"), kDown);
  EXPECT_EQ(Key("ALPHA1"), kDown);
  EXPECT_EQ(Button("Alpha1"), kDown);
  EXPECT_EQ(Key("LeftShift"), kDown);
  EXPECT_EQ(Button("Jump"), kDown);
  EXPECT_EQ(Button("jump"), kIdle);  // touch names keep their case
  EXPECT_FALSE(Input::GetKey("Jmup"));
  EXPECT_FALSE(Input::GetKeyDown("Jmup"));
  EXPECT_EQ(log.Count("unknown key name 'Jmup'"), 1u);
}

TEST_F(InputTest, AxesFollowHoldsAndOnScreenControlsWinWhileSet) {
  TouchInput::RegisterAxis("Horizontal");
  TouchInput::RegisterAxis("Vertical");
  InputFeed::Hold("Horizontal", -0.5f);
  Frames(1);
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), -0.5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
  TouchInput::SetAxis("Horizontal", 1);
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 1.0f);  // at once
  EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);      // the keyboard's axis is the player's alone
  TouchInput::SetAxisZero("Horizontal");
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), -0.5f);
  InputFeed::Release("Horizontal");
  Frames(1);
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

// Reads an axis every frame, as game code does.
class AxisReader : public Component {
 public:
  static void Describe(TypeBuilder<AxisReader>&) {}
  std::string axis;
  float value = -1;
  void Update() override { value = TouchInput::GetAxis(axis); }
};

TEST_F(InputTest, AnAxisThatNoControlProvidesIsAnErrorTheCallerCanCatchNotAZero) {
  EXPECT_THROW(TouchInput::GetAxis("Analog X"), UnknownAxisError);
  try {
    TouchInput::GetAxisRaw("Analog X");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {  // the kind of error a safe read catches
    EXPECT_NE(std::string(e.what()).find("'Analog X'"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(TouchInput::GetButton("Analog X"));  // buttons need no control

  // Controls provide their axes while enabled; two may provide the same one.
  auto controls = [](const char* name, std::vector<std::string> axes) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<TouchControls>()->axes = std::move(axes);
    go->SetActive(true);
    return go;
  };
  GameObject* stick = controls("Stick", {"Horizontal", "Vertical"});
  GameObject* pad = controls("Pad", {"Horizontal"});
  InputFeed::Hold("Vertical", 0.5f);
  Frames(1);
  EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
  InputFeed::Reset();  // forgets the input, not the controls
  EXPECT_TRUE(TouchInput::AxisExists("Vertical"));
  stick->SetActive(false);
  EXPECT_THROW(TouchInput::GetAxis("Vertical"), UnknownAxisError);
  EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);  // the pad still provides it
  World::Get().DestroyImmediate(pad);
  EXPECT_THROW(TouchInput::GetAxis("Horizontal"), UnknownAxisError);

  // Read from a callback, a missing axis shows in the log instead of reading as 0.
  TypeRegistry::Register<AxisReader>("AxisReader");
  auto* reader = GameObject::Create("Reader")->AddComponent<AxisReader>();
  reader->axis = "Mouse ScrollWheel";
  Frames(1);
  EXPECT_EQ(reader->value, -1.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no touch axis named 'Mouse ScrollWheel'"));
}

}  // namespace
