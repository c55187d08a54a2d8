// The orbit cameras: where they settle, how geometry pulls them in, the
// recoil kick, the direction lock, the custom-offset fall-back, the
// horizontal clamp and missing look axes. The player is held in place.
#include <cmath>
#include "onfoot/third_person_orbit_cam_basic.h"
#include "tests/onfoot/onfoot_fixture.h"

namespace onfoot_tests {
namespace {

constexpr const char* kAllAxes =
    R"("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Analog X", "Analog Y", "Mouse ScrollWheel")";

std::string Wall(const char* name, Vector3 at, Vector3 size) {
  return std::string(R"(, {"name": ")") + name + R"(", "position": [)" + ToString(at.x) + ", " + ToString(at.y) +
         ", " + ToString(at.z) + R"(], "components": [{"type": "BoxCollider", "size": [)" + ToString(size.x) + ", " +
         ToString(size.y) + ", " + ToString(size.z) + "]}]}";
}

class OrbitCameraTest : public OnFootTest {
 protected:
  void BuildHeld(const std::string& axes = kAllAxes, const std::string& extra = "") {
    Build(axes, extra);
    Body()->isKinematic = true;
  }
  Vector3 CameraOffset() { return CameraTransform()->position() - Player()->position(); }
  // Degrees above the horizon that the camera looks.
  float Pitch() { return std::asin(CameraTransform()->forward().y) * Mathf::Rad2Deg; }
  // Degrees to the right of +z that a transform looks.
  static float YawOf(const Transform* t) { return std::atan2(t->forward().x, t->forward().z) * Mathf::Rad2Deg; }
  float CameraYaw() { return YawOf(CameraTransform()); }
};

TEST_F(OrbitCameraTest, ItSettlesAboveThePlayerThenRightAndBehindAlongItsView) {
  struct Case {
    const char* name;
    const char* axis;
    int frames;
    Vector3 offset;
    float yaw, pitch;
  };
  const Case cases[] = {
      {"as it wakes", nullptr, 0, {0.4f, 1.7f, -2}, 0, 0},
      {"a quarter turn right", "Mouse X", 15, {-2, 1.7f, -0.4f}, 90, 0},
      // Looking up 60 degrees is held at 30: the camera drops below the pivot.
      {"looking up", "Mouse Y", 10, {0.4f, 1.7f - 1, -2 * 0.8660254f}, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildHeld();
    if (c.axis) {
      InputFeed::Hold(c.axis, 1);
      Step(c.frames);
      InputFeed::Release(c.axis);
    }
    Step(300);
    ExpectNear(CameraOffset(), c.offset, 1e-3);
    EXPECT_NEAR(CameraYaw(), c.yaw, 1e-2);
    EXPECT_NEAR(Pitch(), c.pitch, 1e-2);
    ClearScene();
  }
}

TEST_F(OrbitCameraTest, AWallBetweenPullsTheCameraInAFifthOfAUnitAtATime) {
  struct Case {
    const char* name;
    float wallZ;
    float shortened;  // the free share of the camera offset
  };
  const Case cases[] = {
      // Candidates 2.04, 1.84, ... long: the first clear of the wall is 0.84 long.
      {"a wall behind", -1.2f, 0.84f / 2.0396078f},
      {"a wall just behind the head: every candidate blocked", -0.25f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildHeld(kAllAxes, Wall("Wall", {0, 1.5f, c.wallZ}, {10, 3, 0.1f}));
    Step(300);
    ExpectNear(CameraOffset(), Vector3(0, 1.7f, 0) + Vector3(0.4f, 0, -2) * c.shortened, 2e-3);
    // Once the wall is gone the camera goes back out.
    world().DestroyImmediate(At("Wall"));
    Step(300);
    ExpectNear(CameraOffset(), {0.4f, 1.7f, -2}, 1e-3);
    ClearScene();
  }
}

TEST_F(OrbitCameraTest, ACustomOffsetThatCollidesGivesWayToThePlainPivotUntilItIsFree) {
  BuildHeld(kAllAxes, Wall("Wall", {0, 1.5f, -1.2f}, {10, 3, 0.1f}));
  OrbitCam()->SetTargetOffsets({0.5f, 1.2f, 0}, {0.3f, 0, -1.6f});
  Step(300);
  ExpectNear(CameraOffset(), {0, 1.7f, 0}, 1e-3);  // the configured pivot, no camera offset
  world().DestroyImmediate(At("Wall"));
  Step(300);
  ExpectNear(CameraOffset(), {0.8f, 1.2f, -1.6f}, 1e-3);
  OrbitCam()->ResetTargetOffsets();
  Step(300);
  ExpectNear(CameraOffset(), {0.4f, 1.7f, -2}, 1e-3);
}

TEST_F(OrbitCameraTest, ARecoilKickRaisesThePitchByAShareOfWhatIsLeftEachFrame) {
  struct Case {
    float upperLimit;
    float pitch;  // after 20 frames at 20 frames a second
  };
  for (const Case c : {Case{30, 26.25f}, Case{10, 10.125f}}) {
    SCOPED_TRACE(c.upperLimit);
    BuildHeld();
    OrbitCam()->maxVerticalAngle = c.upperLimit;
    OrbitCam()->ResetMaxVerticalAngle();
    OrbitCam()->BounceVertical(5);
    world().RunFrames(1, 0.05);
    EXPECT_NEAR(Pitch(), std::min(2.5f, c.upperLimit + 2.5f), 1e-3);
    world().RunFrames(19, 0.05);
    EXPECT_NEAR(Pitch(), c.pitch, 2e-3);
    world().RunFrames(20, 0.05);  // spent: it stays
    EXPECT_NEAR(Pitch(), std::min(c.pitch, c.upperLimit), 2e-3);
    ClearScene();
  }
}

TEST_F(OrbitCameraTest, UnderADirectionLockTheYawFollowsTheLockDirectionsTurn) {
  BuildHeld();
  ThirdPersonOrbitCam* cam = OrbitCam();
  cam->LockOnDirection(Vector3::forward());  // the lock begins along +z
  for (int i = 0; i < 300; ++i) {
    cam->LockOnDirection(Vector3::right());  // and turns toward +x
    Step();
  }
  EXPECT_NEAR(CameraYaw(), 90, 0.5f);
  cam->UnlockOnDirection();
  Step(10);
  EXPECT_NEAR(CameraYaw(), 90, 0.5f);  // unlocking keeps the yaw
  InputFeed::Hold("Mouse X", -1);
  Step(5);
  EXPECT_NEAR(CameraYaw(), 60, 0.5f);
}

TEST_F(OrbitCameraTest, UnderAHorizontalClampTurningPastEitherBoundDoesNothingWhileTurningBackWorks) {
  BuildHeld();
  OrbitCam()->ToggleClampHorizontal(-30, 30, Vector3::forward());
  struct Case {
    float input;
    float stop;  // the bound is measured on the frame before, so one step passes it
  };
  for (const Case c : {Case{1, 36}, Case{-1, -36}, Case{1, 36}}) {
    SCOPED_TRACE(c.input);
    InputFeed::Hold("Mouse X", c.input);
    Step(30);
    EXPECT_NEAR(CameraYaw(), c.stop, 1e-2);
  }
  InputFeed::Hold("Mouse X", -1);
  Step(1);
  EXPECT_NEAR(CameraYaw(), 30, 1e-2);
  // A zero reference switches the clamp off.
  OrbitCam()->ToggleClampHorizontal(-30, 30, Vector3::zero());
  InputFeed::Hold("Mouse X", 1);
  Step(20);
  EXPECT_NEAR(CameraYaw(), 150, 1e-2);
}

TEST_F(OrbitCameraTest, MissingLookAxesReadAsNothingAndLeaveTheOthersWorking) {
  BuildHeld(R"("Horizontal", "Vertical", "Mouse X", "Mouse ScrollWheel")");
  InputFeed::Hold("Mouse X", 1);
  InputFeed::Hold("Analog X", 1);
  Step(5);
  EXPECT_NEAR(CameraYaw(), 30, 1e-2);  // six degrees a frame from the mouse alone
  EXPECT_FALSE(log.Contains(LogLevel::Error, "Analog"));
}

TEST_F(OrbitCameraTest, TheBasicCameraReadsItsFourAxesTogetherAndPullsInAlongItsDepth) {
  const std::string basic =
      R"(, {"name": "BasicCamera", "components": [{"type": "ThirdPersonOrbitCamBasic", "player": "Player"}]})";
  struct Case {
    const char* name;
    const char* axes;
    float yawPerFrame;
  };
  const Case cases[] = {
      // By default its analog axes are the mouse axes, read a second time as a rate: 6 + 6 x 60 x 0.02.
      {"all axes", kAllAxes, 13.2f},
      // "Mouse Y" is read second: with it missing the reads after it are skipped.
      {"no Mouse Y", R"("Horizontal", "Vertical", "Mouse X", "Mouse ScrollWheel")", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildHeld(c.axes, basic + Wall("Wall", {0, 1.5f, -1.25f}, {10, 3, 0.1f}));
    Transform* cam = At("BasicCamera")->transform();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Vertical Cam Offset (Y) will be ignored during collisions!"));
    Step(300);
    // Behind the wall the candidates z = -2 and -1.5 are blocked; z = -1 sees the player.
    ExpectNear(cam->position() - Player()->position(), {0.4f, 1.5f, -1}, 1e-3);
    InputFeed::Hold("Mouse X", 1);
    Step(2);
    EXPECT_NEAR(YawOf(cam), 2 * c.yawPerFrame, 1e-2);
    InputFeed::Release("Mouse X");
    ClearScene();
  }
}

TEST_F(OrbitCameraTest, ACameraWithNoPlayerSaysSoOnceAndStaysWhereItIs) {
  errorsExpected = true;
  Build(kAllAxes, R"(, {"name": "Lost", "position": [5, 5, 5], "components": [{"type": "ThirdPersonOrbitCam"}]})");
  Step(30);
  EXPECT_EQ(log.Count("ThirdPersonOrbitCam: no player to orbit"), 1u);
  EXPECT_EQ(At("Lost")->transform()->position(), Vector3(5, 5, 5));
}

}  // namespace
}  // namespace onfoot_tests
