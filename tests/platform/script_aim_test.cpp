// The aim step: the view is turned onto a named object through the look
// axes, whatever a unit of them turns it by, and lets them go; what keeps the
// view from getting there is an error line.
#include <gtest/gtest.h>
#include <cmath>
#include <sstream>
#include "platform/camera/camera.h"
#include "platform/camera/register_types.h"
#include "platform/core/json.h"
#include "platform/engine/transform.h"
#include "platform/headless/script.h"
#include "platform/headless/script_aim.h"
#include "platform/input/touch_input.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// An orbiting view as a game's camera script would turn it: yaw and pitch
// from the look axes, the pitch held within its limits, and the camera over
// the shoulder of a pivot, so it moves as it turns.
class LookTurner : public Component {
 public:
  static void Describe(TypeBuilder<LookTurner>& t) {
    t.Field("degreesPerUnit", &LookTurner::degreesPerUnit);
    t.Field("maxPitch", &LookTurner::maxPitch);
  }
  float degreesPerUnit = 6;
  float maxPitch = 30;
  float yaw = 0, pitch = 0;
  void Update() override {
    yaw += TouchInput::GetAxis("Mouse X") * degreesPerUnit;
    pitch = Mathf::Clamp(pitch + TouchInput::GetAxis("Mouse Y") * degreesPerUnit, -maxPitch, maxPitch);
    const Quaternion look = Quaternion::Euler(-pitch, yaw, 0);
    transform()->SetPositionAndRotation(Vector3(0, 1.5f, 0) + look * Vector3(0.5f, 0.2f, -2), look);
  }
};

class ScriptAimTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCameraTypes();
    if (!TypeRegistry::Get().Find("LookTurner")) TypeRegistry::Register<LookTurner>("LookTurner");
    TouchInput::RegisterAxis("Mouse X");
    TouchInput::RegisterAxis("Mouse Y");
    world().BuildObjects(ParseJson(R"({"objects": [
      {"name": "View", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "LookTurner"}]},
      {"name": "Ahead", "position": [3, 0, 20], "children": [
        {"name": "Board", "position": [0, 1, 0], "scale": [1, 2, 0.1],
         "components": [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer"}]}]},
      {"name": "Behind", "position": [-6, 4, -15], "components": [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer"}]},
      {"name": "Marker", "position": [12, -2, 1]},
      {"name": "Overhead", "position": [0, 40, 1]}
    ]})"),
                         "aim test");
  }
  int Run(const std::string& text) {
    ScriptRunner runner(out, 1.0 / 60);
    return runner.Run(ParseScript(text, "t.txt"));
  }
  LookTurner* turner() { return world().FindByPath("View")->GetComponent<LookTurner>(); }
  // Degrees between where the view looks and where it should.
  float Off(const char* target) {
    const Transform* view = world().FindByPath("View")->transform();
    return Vector3::Angle(view->forward(), AimPoint(*world().FindByPath(target)) - view->position());
  }
  std::ostringstream out;
};

TEST_F(ScriptAimTest, TheViewEndsOnTheMiddleOfWhatTheObjectDrawsHoweverFarAUnitTurnsIt) {
  const struct {
    const char* target;
    float degreesPerUnit;
  } cases[] = {{"Ahead", 6}, {"Behind", 6}, {"Marker", 6}, {"Ahead", 0.5f}, {"Behind", 40}, {"Marker", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " at " << c.degreesPerUnit << " degrees a unit");
    turner()->degreesPerUnit = c.degreesPerUnit;
    ASSERT_EQ(Run(std::string("aim ") + c.target + "\n"), 0) << out.str();
    EXPECT_LE(Off(c.target), kAimToleranceDegrees * 1.5f);
    Frames(2);  // the axes were let go
    EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    EXPECT_EQ(TouchInput::GetAxis("Mouse Y"), 0);
  }
  // The board's middle, a unit up; an object that draws nothing is aimed at where it is.
  EXPECT_EQ(AimPoint(*world().FindByPath("Ahead")), Vector3(3, 1, 20));
  EXPECT_EQ(AimPoint(*world().FindByPath("Marker")), Vector3(12, -2, 1));
}

TEST_F(ScriptAimTest, WhatKeepsTheViewFromGettingThereIsAnErrorAndTheAxesAreLetGo) {
  EXPECT_EQ(Run("aim Nowhere\naim Overhead\n"), 2);
  EXPECT_NE(out.str().find("error: line 1: aim Nowhere: no object 'Nowhere'"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("error: line 2: aim Overhead: the view stayed "), std::string::npos) << out.str();
  EXPECT_EQ(turner()->pitch, 30);  // it went as far up as it turns
  Frames(1);
  EXPECT_EQ(TouchInput::GetAxis("Mouse Y"), 0);

  // Nothing that is no number reaches the look axes.
  world().FindByPath("Marker")->transform()->SetPosition({NAN, 0, 0});
  EXPECT_EQ(Run("aim Marker\naim View\n"), 2);
  EXPECT_NE(out.str().find("aim Marker: the view or 'Marker' is at no finite place"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("aim View: the camera sits on the aim point"), std::string::npos) << out.str();
  EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);

  world().FindByPath("View")->GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Run("aim Ahead\n"), 1);
  EXPECT_NE(out.str().find("aim Ahead: no main camera to aim with"), std::string::npos) << out.str();
}

TEST(ScriptAimParseTest, TheStepNamesOneObject) {
  for (const char* text : {"aim\n", "aim A B\n"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseScript(text, "t.txt"), ScriptError);
  }
}

}  // namespace
