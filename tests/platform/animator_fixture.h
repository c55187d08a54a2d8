/*
 * Builds a hero in code whose controller and avatar are read from JSON, so that animator tests
 * need no content of the game. SetUp writes both texts into a temporary folder and makes it the
 * content folder; Hero() then refers to them by name, so it must be called after SetUp. A test
 * that wants callbacks adds an AnimProbe to the hero, runs frames and compares the recorded calls.
 * State and Bone read back what the animator did to its layers and to the skeleton.
 */
#pragma once
// Shared set-up of the animator tests: a content folder of their own with
// the hero's controller and avatar, a character with a small humanoid
// skeleton, and a component that writes down every animation callback.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "platform/animation/animator.h"
#include "platform/core/files.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace animator_test {

using namespace engine;

// Locomotion moves the hero forward at a speed set by "Speed" and walks its
// feet; "CoverSlide" moves it sideways by "H"; "Hover" carries it forward
// and up, holding its height; "Fly" and the others leave the body alone.
inline constexpr const char* kHeroController = R"({
  "parameters": [
    {"name": "Speed", "type": "float"}, {"name": "H", "type": "float"},
    {"name": "Grounded", "type": "bool", "default": true}, {"name": "Jump", "type": "bool"},
    {"name": "Fly", "type": "bool"}, {"name": "Shoot", "type": "trigger"}, {"name": "Weapon", "type": "int"}
  ],
  "layers": [
    {"name": "Base Layer", "ikPass": true, "defaultState": "Locomotion",
     "states": [
       {"name": "Locomotion", "length": 1, "loop": true,
        "rootMotion": [{"parameter": "Speed", "speeds": [[0, 0], [0.15, 0.9], [1, 3], [2, 6]]}],
        "feet": {"cycleDistance": 1.5, "lift": 0.2, "stride": 0.3},
        "events": [{"time": 0.25, "function": "Footstep", "int": 0}, {"time": 0.75, "function": "Footstep", "int": 1}],
        "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "true"}], "duration": 0.1}]},
       {"name": "Jump", "length": 0.5,
        "transitions": [{"to": "Locomotion", "exitTime": 1, "duration": 0.2,
                         "conditions": [{"parameter": "Grounded", "mode": "true"}]}]},
       {"name": "Fire", "length": 0.3, "events": [{"time": 1, "function": "Fired"}],
        "transitions": [{"to": "Locomotion", "exitTime": 1}]},
       {"name": "Fly", "length": 2, "loop": true,
        "transitions": [{"to": "Locomotion", "conditions": [{"parameter": "Fly", "mode": "false"}]}]},
       {"name": "CoverSlide", "loop": true,
        "rootMotion": [{"parameter": "H", "direction": [1, 0, 0], "speeds": [[-1, -1.5], [1, 1.5]]}]},
       {"name": "JumpOverCover", "length": 1},
       {"name": "Hover", "loop": true, "airborne": true,
        "rootMotion": [{"direction": [0, 0.5, 1], "speed": 2}]}
     ],
     "anyState": [
       {"to": "Fire", "conditions": [{"parameter": "Shoot", "mode": "trigger"}]},
       {"to": "Fly", "conditions": [{"parameter": "Fly", "mode": "true"}], "duration": 0.25}
     ]},
    {"name": "Arms", "weight": 0.5, "ikPass": true, "states": [{"name": "Idle", "loop": true}]}
  ]
})";

// The paths start below the animated object and must match the tree that Hero() builds: a child
// renamed there needs its path changed here.
inline constexpr const char* kHeroAvatar = R"({
  "bones": {
    "Hips": "Body/Hips", "Spine": "Body/Hips/Spine", "Chest": "Body/Hips/Spine/Chest",
    "Neck": "Body/Hips/Spine/Chest/Neck", "Head": "Body/Hips/Spine/Chest/Neck/Head",
    "RightHand": "Body/Hips/Spine/Chest/RightHand",
    "LeftFoot": "Body/Hips/LeftFoot", "RightFoot": "Body/Hips/RightFoot"
  }
})";

// Writes down the by-name callbacks an animator makes on its object.
class AnimProbe : public Component {
 public:
  // Callbacks are found by these strings, so "Footstep" and "Fired" must equal the "function"
  // values of the events in kHeroController.
  static void Describe(TypeBuilder<AnimProbe>& t) {
    t.Method("Footstep", &AnimProbe::Footstep);
    t.Method("Fired", &AnimProbe::Fired);
    t.Method("OnAnimatorIK", &AnimProbe::OnAnimatorIK);
  }
  // Kept in order of arrival: the second foot's step in frame 46 is stored as "Footstep 1@46".
  std::vector<std::string> calls;  // "what@frame"
  // Optional; lets a test set IK goals from inside the callback.
  std::function<void(int layer)> onIK;

  // The argument is the event's "int": 0 at a quarter of the Locomotion cycle, 1 at three
  // quarters.
  void Footstep(int foot) { Note("Footstep " + std::to_string(foot)); }
  void Fired() { Note("Fired"); }
  // Both layers of kHeroController have "ikPass" on, so the calls come for layer 0 and layer 1.
  // The note is made first, so it precedes anything the hook records.
  void OnAnimatorIK(int layer) {
    Note("IK " + std::to_string(layer));
    if (onIK) onIK(layer);
  }
  void Note(const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

// A derived fixture that overrides SetUp must call this one first, or the hero's files and the
// probe's type are not there.
class AnimatorTest : public ::testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Register<AnimProbe>("AnimProbe");
    ContentFolder::SetPath(content_.Path());
    // The file's base name is the name given to Hero(); a test can Write another file under
    // animators/ and pass its name instead.
    Write("animators/Hero.json", kHeroController);
    Write("avatars/Hero.json", kHeroAvatar);
  }

  // Replaces a file of the same name. An ofstream does not create folders, so the parent is made
  // first; the temporary stream closes at the end of its statement, so the text is on disk when
  // this returns.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = content_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // A character at the origin: hips 1 up, feet 0.08 above the ground.
  Animator* Hero(const std::string& controller = "Hero", const std::string& avatar = "Hero") {
    GameObject* go = GameObject::Create("Hero");
    Transform* body = Child(go->transform(), "Body", {0, 0, 0});
    Transform* hips = Child(body, "Hips", {0, 1, 0});
    // Each offset is from the parent, so heights add up: spine 1.2, chest 1.4, neck 1.6, head 1.7.
    // The right hand ends at 1.4 - 0.1 = 1.3 and the feet at 1 - 0.92 = 0.08, the rest height that
    // the foot tests expect.
    Transform* spine = Child(hips, "Spine", {0, 0.2f, 0});
    Transform* chest = Child(spine, "Chest", {0, 0.2f, 0});
    Transform* neck = Child(chest, "Neck", {0, 0.2f, 0});
    Child(neck, "Head", {0, 0.1f, 0});
    Child(chest, "RightHand", {0.4f, -0.1f, 0.2f});
    Child(hips, "LeftFoot", {-0.1f, -0.92f, 0});
    Child(hips, "RightFoot", {0.1f, -0.92f, 0});
    // Added once the skeleton is complete, so the avatar's paths already lead to bones.
    auto* a = go->AddComponent<Animator>();
    a->controller = RuntimeAnimatorController(controller);
    a->avatar = Avatar(avatar);
    return a;
  }
  static Transform* Child(Transform* parent, const std::string& name, Vector3 local) {
    Transform* t = GameObject::Create(name, parent)->transform();
    t->SetLocalPosition(local);
    return t;
  }
  // Takes the same paths as kHeroAvatar, for example "Body/Hips/LeftFoot".
  static Transform* Bone(Animator* a, const std::string& path) { return a->transform()->Find(path); }
  // Layer 0 is "Base Layer", which starts in "Locomotion"; layer 1 is "Arms".
  static std::string State(Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }

  // GoogleTest makes a new fixture object for each test, so files written by one test are not seen
  // by the next.
  engine::testing_support::TempFolder content_;
};

}  // namespace animator_test
