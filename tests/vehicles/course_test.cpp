// The helicopter camera, the checkpoint course of the real scene and its
// arrow, and the demonstration panel.
#include "platform/physics/box_collider.h"
#include "platform/ui/text.h"
#include "tests/vehicles/vehicles_fixture.h"
#include "vehicles/helicopter/checkpoint_controller.h"
#include "vehicles/helicopter/follow_target_camera.h"
#include "vehicles/helicopter/ui_game_controller.h"

using namespace vehicles_tests;

namespace {

// The helpers find the course by its path in the running scene on each call, so a test that uses
// them calls Play first. One flying body serves all the passes of a test.
class CourseTest : public VehiclesTest {
 protected:
  // A flying body put into the checkpoint at `path` for the steps that report it.
  void FlyThrough(std::string_view path) {
    if (!flyer_) {
      flyer_ = GameObject::Create("Flyer");
      flyer_->AddComponent<engine::BoxCollider>();
      // Kinematic, so gravity and contacts do not carry it away from where FlyThrough puts it.
      flyer_->AddComponent<engine::Rigidbody>()->isKinematic = true;
    }
    flyer_->transform()->SetPosition(At(path)->transform()->position());
    Frames(3);
    flyer_->transform()->SetPosition({0, 200, 0});  // and out again
    // These frames let the physics see the body gone, so that a later flight into the same
    // checkpoint counts as a new entry.
    Frames(3);
  }
  game::CheckpointController* Course() { return At("CheckpointCourse")->GetComponent<game::CheckpointController>(); }
  engine::Transform* ArrowTarget() { return At("HeliCamera/Arrow")->GetComponent<game::LookAtTargetController>()->Target.get(); }
  std::vector<bool> Visible() {
    std::vector<bool> out;
    // The names count from 1 and the result from 0: entry 0 is Checkpoint1.
    for (int i = 1; i <= 3; ++i) out.push_back(At("CheckpointCourse/Checkpoint" + std::to_string(i))->activeSelf());
    return out;
  }

  GameObject* flyer_ = nullptr;
};

TEST_F(CourseTest, ThreeCheckpointsArePassedInTurnAndOnlyTheCurrentOneCounts) {
  Play();
  EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ArrowTarget(), At("CheckpointCourse/Checkpoint1")->transform());
  // One that is not current carries no handler, even when shown.
  At("CheckpointCourse/Checkpoint3")->SetActive(true);
  FlyThrough("CheckpointCourse/Checkpoint3");
  // The total is still 1 after the flight, so passing a checkpoint that is shown but not current
  // adds no further message.
  EXPECT_EQ(log.Count("Activate"), 1u);
  EXPECT_EQ(Course()->CheckpointId, 0);
  // Hidden again by hand, so that the visibility checks below see only what the course itself
  // switches.
  At("CheckpointCourse/Checkpoint3")->SetActive(false);

  FlyThrough("CheckpointCourse/Checkpoint1");
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(ArrowTarget(), At("CheckpointCourse/Checkpoint2")->transform());
  FlyThrough("CheckpointCourse/Checkpoint2");
  EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(ArrowTarget(), At("CheckpointCourse/Checkpoint3")->transform());
  FlyThrough("CheckpointCourse/Checkpoint3");
  EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(At("HeliCamera/Arrow")->activeSelf());
  // The id counts from 0, so 3 is one past the last checkpoint and marks the course as finished.
  EXPECT_EQ(Course()->CheckpointId, 3);
  // Finished for good.
  At("CheckpointCourse/Checkpoint3")->SetActive(true);
  // The checkpoint was shown by hand, yet the id must not move on to 4.
  FlyThrough("CheckpointCourse/Checkpoint3");
  EXPECT_EQ(Course()->CheckpointId, 3);
}

TEST_F(CourseTest, TheHelicopterCameraClosesATenthOfTheDistanceEachStepAndTurnsToTheLevelHeading) {
  Play();
  At("HeliCamera")->SetActive(true);
  auto* camera = At("HeliCamera")->GetComponent<game::FollowTargetCamera>();
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPositionAndRotation({20, 10, 0}, engine::Quaternion::Euler(-30, 90, 0));  // nose up
  camera->transform()->SetPositionAndRotation({0, 10, 0}, engine::Quaternion::identity());
  camera->Target = target->transform();
  // The start distance from (0, 10, 0) to (20, 10, 0); the three steps should leave 18, 16.2 and
  // 14.58.
  float distance = 20;
  for (int step = 0; step < 3; ++step) {
    world().Step(0.02);  // one fixed step
    distance *= 0.9f;
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), {20, 10, 0}), distance, 1e-3f);
  }
  // 150 more steps let the rotation settle. The target is pitched by -30 degrees, but the camera
  // should take over only its yaw of 90.
  world().RunFor(3, 0.02);
  EXPECT_LT(engine::Quaternion::Angle(camera->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0)), 0.1f);
  // Without a target it stays.
  camera->Target = nullptr;
  const Vector3 at = camera->transform()->position();
  Frames(5);
  EXPECT_EQ(camera->transform()->position(), at);
}

TEST_F(CourseTest, TheArrowFacesItsTargetAtOnceOrGradually) {
  Play();
  At("HeliCamera")->SetActive(true);
  auto* arrow = At("HeliCamera/Arrow")->GetComponent<game::LookAtTargetController>();
  // A known start: identity looks along +z, so a target along +x is a quarter turn away.
  arrow->transform()->SetRotation(engine::Quaternion::identity());
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition(arrow->transform()->position() + Vector3(10, 0, 0));
  arrow->Target = target->transform();
  Frames(1);
  const float turned = engine::Quaternion::Angle(arrow->transform()->rotation(), engine::Quaternion::identity());
  // Between 1 and 89 of the 90 degrees means that the arrow has started to turn but has not
  // snapped round.
  EXPECT_GT(turned, 1);
  EXPECT_LT(turned, 89);
  arrow->smooth = false;
  Frames(1);
  // A dot product above 0.9999 allows an error of about 0.8 degrees.
  EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), {1, 0, 0}), 0.9999f);
  // The direction to the target now has no length, so the arrow has to keep its last heading.
  target->transform()->SetPosition(arrow->transform()->position());  // on top of it: nothing to face
  Frames(1);
  EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), {1, 0, 0}), 0.9999f);
}

TEST_F(CourseTest, TheDemonstrationPanelSwitchesBetweenItsInformationAndTheFlightDisplay) {
  world().BuildObjects(engine::ParseJson(R"({"objects": [{"name": "Panel", "components": [
      {"type": "UIGameController", "EngineForceView": "Panel/Force", "RestartButton": "Panel/Restart",
       "InfoButton": "Panel/Info", "InfoPanel": "Panel/InfoPanel"}], "children": [
      {"name": "Force", "components": [{"type": "Text"}]}, {"name": "Restart"}, {"name": "Info"},
      {"name": "InfoPanel", "active": false}]}]})"),
                       "panel");
  // In the order InfoPanel, Force, Restart, Info, so a lone leading true means that the
  // information is open and the flight display hidden.
  auto shown = [&] {
    std::vector<bool> out;
    for (const char* p : {"Panel/InfoPanel", "Panel/Force", "Panel/Restart", "Panel/Info"}) out.push_back(Shown(p));
    return out;
  };
  Frames(1);
  // The document builds InfoPanel inactive, so it is the controller that has opened it by the end
  // of the first frame.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
  auto* panel = game::UIGameController::runtime.get();
  ASSERT_NE(panel, nullptr);
  panel->HideInfo();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
  panel->ShowInfo();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
