// The skeleton: bones through the avatar, the rest pose restored each
// frame so that IK and late offsets never pile up, the animation's place in
// the frame, and animation events calling methods at their time.
#include <gtest/gtest.h>
#include "platform/core/json.h"
#include "platform/engine/routine.h"
#include "tests/platform/animator_fixture.h"

namespace animator_test {
namespace {

// Writes down where in the frame it runs, and raises the hips after the
// animation as cover does when standing.
class FrameNotes : public Component {
 public:
  static void Describe(TypeBuilder<FrameNotes>&) {}
  std::vector<std::string>* notes = nullptr;
  Transform* hips = nullptr;
  float hipsSeenInLate = 0;
  void Start() override { StartCoroutine(Tick()); }
  void Update() override { notes->push_back("Update"); }
  void LateUpdate() override {
    notes->push_back("LateUpdate");
    hipsSeenInLate = hips->localPosition().y;
    hips->SetLocalPosition(hips->localPosition() + Vector3(0, 0.09f, 0));
  }
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      notes->push_back("routine");
    }
  }
};

class PoseTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    TypeRegistry::Register<FrameNotes>("FrameNotes");
  }
};

TEST_F(PoseTest, IKHandlersSeeTheRestPoseEveryFrameSoTheirOffsetsNeverPileUp) {
  Animator* a = Hero();
  auto* probe = a->gameObject()->AddComponent<AnimProbe>();
  std::vector<std::string> notes;
  auto* late = a->gameObject()->AddComponent<FrameNotes>();
  late->notes = &notes;
  late->hips = Bone(a, "Body/Hips");
  Transform* spine = a->GetBoneTransform(HumanBodyBones::Spine);
  ASSERT_EQ(spine, Bone(a, "Body/Hips/Spine"));
  const Quaternion rest = spine->localRotation();
  probe->onIK = [&](int layer) {
    notes.push_back("IK " + std::to_string(layer));
    if (layer != 0) return;
    // Adds 10 degrees to whatever the spine holds, as an aiming pass would.
    a->SetBoneLocalRotation(HumanBodyBones::Spine, spine->localRotation() * Quaternion::Euler(10, 0, 0));
  };
  Frames(2);
  notes.clear();
  Frames(30);
  EXPECT_EQ(spine->localRotation(), rest * Quaternion::Euler(10, 0, 0));  // one frame's offset, not 300 degrees
  EXPECT_FLOAT_EQ(Bone(a, "Body/Hips")->localPosition().y, 1.09f);       // the late raise, once
  EXPECT_FLOAT_EQ(late->hipsSeenInLate, 1.0f);                           // LateUpdate saw the rest pose
  const std::vector<std::string> frame(notes.begin(), notes.begin() + 5);
  EXPECT_EQ(frame, (std::vector<std::string>{"Update", "routine", "IK 0", "IK 1", "LateUpdate"}));
}

TEST_F(PoseTest, BonesAreFoundThroughTheCurrentAvatar) {
  Write("avatars/Generic.json", R"({"humanoid": false, "bones": {"Hips": "Body/Hips"}})");
  Write("avatars/Short.json", R"({"bones": {"Hips": "Body/Hips", "Head": "Body/Hips/Helmet"}})");
  Write("avatars/Typo.json", R"({"bones": {"Hisp": "Body/Hips"}})");
  Animator* a = Hero();
  EXPECT_TRUE(a->isHuman());
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::RightHand), Bone(a, "Body/Hips/Spine/Chest/RightHand"));
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);  // not mapped
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Neck)->parent(), a->GetBoneTransform(HumanBodyBones::Chest));

  // The applier sets another avatar: the next lookup goes through it.
  a->avatar = Avatar("Short");
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Hips), Bone(a, "Body/Hips"));
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Spine), nullptr);
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "avatar 'Short': no object 'Body/Hips/Helmet' for the bone Head"));

  a->avatar = Avatar("Generic");
  EXPECT_FALSE(a->isHuman());
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Hips), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bones need a humanoid avatar; 'Generic' is not one"));

  a->avatar = Avatar("Typo");
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Hips), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "avatars/Typo.json: bones.Hisp: unknown bone 'Hisp'"));
  Frames(2);  // and the character runs on
}

TEST_F(PoseTest, EventsCallTheirMethodsAtTheirTimeAndOnlyOncePerLoop) {
  Animator* a = Hero();
  auto* probe = a->gameObject()->AddComponent<AnimProbe>();
  probe->onIK = [](int) {};
  auto steps = [&] {
    std::vector<std::string> out;
    for (const std::string& c : probe->calls) {
      if (c.rfind("Footstep", 0) == 0) out.push_back(c);
    }
    probe->calls.clear();
    return out;
  };
  Frames(120);  // two loops of one second, events at 0.25 and 0.75
  EXPECT_EQ(steps(), (std::vector<std::string>{"Footstep 0@15", "Footstep 1@45", "Footstep 0@75", "Footstep 1@105"}));
  world().Step(0.4);  // from 2.0 to 2.4: past 2.25
  EXPECT_EQ(steps(), (std::vector<std::string>{"Footstep 0@121"}));
  world().Step(2.5);  // over two and a half loops: each event once in the frame
  EXPECT_EQ(steps(), (std::vector<std::string>{"Footstep 1@122", "Footstep 0@122"}));
  a->speed = 0;  // frozen: no time passes, nothing is raised again
  Frames(30);
  EXPECT_TRUE(steps().empty());

  // An event nobody receives, and one whose argument does not fit: logged, and play goes on.
  Write("animators/Loose.json", R"({"layers": [{"name": "L", "states": [{"name": "A", "loop": true,
    "events": [{"time": 0.5, "function": "Nobody"}, {"time": 0.5, "function": "Footstep", "string": "left"}]}]}]})");
  Animator* loose = Hero("Loose");
  loose->gameObject()->AddComponent<AnimProbe>();
  Frames(150);
  EXPECT_EQ(log.Count("animation event 'Nobody' has no receiver"), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Footstep"));
  EXPECT_NEAR(loose->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 0.01f);
}

TEST_F(PoseTest, AScenesAnimatorAndItsCopiesTakeTheirControllerAndAvatarByName) {
  const std::vector<GameObject*> roots = world().BuildObjects(ParseJson(R"({"objects": [
    {"name": "Walker", "components": [
      {"type": "Animator", "controller": "Hero", "avatar": "Hero", "speed": 0.5, "applyRootMotion": true}],
     "children": [{"name": "Body", "children": [{"name": "Hips", "position": [0, 1, 0]}]}]}]})"),
                                                              "walker.json");
  auto* a = roots[0]->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Hips), roots[0]->transform()->Find("Body/Hips"));
  Animator* copy = Instantiate(roots[0])->GetComponent<Animator>();
  a->SetFloat("Speed", 1);
  Frames(60);
  EXPECT_NEAR(a->transform()->position().z, 1.5f, 1e-3);  // 3 a second at half speed
  EXPECT_EQ(copy->transform()->position(), Vector3::zero());  // its own parameters
  EXPECT_FLOAT_EQ(copy->speed, 0.5f);
  EXPECT_EQ(copy->GetBoneTransform(HumanBodyBones::Hips), copy->transform()->Find("Body/Hips"));
}

}  // namespace
}  // namespace animator_test
