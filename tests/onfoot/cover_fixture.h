#pragma once
// The player of the gameplay scene at the origin, facing +z with the camera
// behind it, on open ground with a straight navigation mesh and cover ahead:
//
//            z
//   LowBox   |   Wall          SecondWall
//   [=====]  | [========]      [=====]      (cover layer; the box is low,
//   -9.5..-6.5  -2 .. 2        3.3 .. 5.3    the walls above standing height)
//            +--- x             faces at z = 4.8 (the box's at 4.7)
//            P (player)
//
// and the four signs, off until cover shows them.
#include <string>
#include "onfoot/cover_behaviour.h"
#include "platform/render/line_renderer.h"
#include "tests/onfoot/onfoot_fixture.h"

namespace onfoot_tests {

using game::CoverBehaviour;

class CoverTest : public OnFootTest {
 protected:
  static constexpr float kWallFace = 4.8f;  // z of the walls' faces toward the player

  // The scene above, plus `extraObjects` (objects of the scene format, each
  // with a leading comma) and `playerComponents` (overrides of the player's),
  // and the first frame.
  void BuildCover(const std::string& extraObjects = "", const std::string& playerComponents = "") {
    Build(kMoveAxes, R"(,
      {"name": "Wall", "layer": "Cover", "position": [0, 1.25, 5],
       "components": [{"type": "BoxCollider", "size": [4, 2.5, 0.4]}]},
      {"name": "SecondWall", "layer": "Cover", "position": [4.3, 1.25, 5],
       "components": [{"type": "BoxCollider", "size": [2, 2.5, 0.4]}]},
      {"name": "LowBox", "layer": "Cover", "position": [-8, 0.5, 5],
       "components": [{"type": "BoxCollider", "size": [3, 1, 0.6]}]},
      {"name": "Signs", "children": [
        {"name": "CoverSign", "active": false, "scale": [0.5, 0.5, 0.5]},
        {"name": "TurnCoverSign", "active": false, "scale": [0.5, 0.5, 0.5]},
        {"name": "ChangeCoverSign", "active": false, "scale": [0.5, 0.5, 0.5]},
        {"name": "JumpCoverSign", "active": false, "scale": [0.5, 0.5, 0.5]}]})" +
                              extraObjects,
          playerComponents);
    CoverBehaviour* c = Cover();
    c->coverSign = At("Signs/CoverSign");
    c->turnCoverSign = At("Signs/TurnCoverSign");
    c->changeCoverSign = At("Signs/ChangeCoverSign");
    c->jumpCoverSign = At("Signs/JumpCoverSign");
  }

  CoverBehaviour* Cover() { return PlayerObject()->GetComponent<CoverBehaviour>(); }
  bool PathShown() {
    const LineRenderer* l = PlayerObject()->GetComponent<LineRenderer>();
    return l && l->isVisible();
  }
  const LineRenderer* PathLine() { return PlayerObject()->GetComponent<LineRenderer>(); }
  bool Sign(const std::string& name) { return Shown("Signs/" + name); }
  Transform* SignAt(const std::string& name) { return At("Signs/" + name)->transform(); }
  bool Param(const char* name) { return Anim()->GetBool(name); }
  std::string State() { return Anim()->GetCurrentAnimatorStateInfo(0).name; }
  // The cover button, down one frame and released the next, and one more
  // frame for the release to act in.
  void PressCover() {
    InputFeed::Press("Fire3");
    Step(3);
  }
  // Runs until `done` holds, at most `limit` frames; false if it never does.
  template <class F>
  bool Until(F&& done, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Into cover at the wall straight ahead: the path shows, the button runs
  // the player there, and the run ends in cover.
  bool TakeCoverAhead() {
    if (!Until([&] { return PathShown(); }, 100)) return false;
    PressCover();
    return Until([&] { return Param("Cover"); }, 200);
  }
  // The camera turned by `degrees` to the right (six degrees a frame).
  void TurnCamera(float degrees) {
    const int frames = static_cast<int>(std::fabs(degrees) / 6 + 0.5f);
    InputFeed::Hold("Mouse X", degrees > 0 ? 1.0f : -1.0f);
    Step(frames);
    InputFeed::Release("Mouse X");
  }
};

}  // namespace onfoot_tests
