// Step sounds from a small walker of the tests' own: its feet swing through
// the animator's walk cycle, and its "Grounded", "Aim", "Cover" and "Crouch"
// are set as the player's behaviours would set them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "app/game_types.h"
#include "onfoot/footsteps.h"
#include "platform/audio/audio_log.h"
#include "platform/core/random.h"
#include "tests/platform/animator_fixture.h"

namespace {
using namespace engine;
using game::Footsteps;

// The walker's controller: one state that moves it at "Speed" units a
// second, walking its feet through the cycle or (without) holding them at
// their rest height.
std::string Controller(bool feet) {
  return std::string(R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
                 {"name": "Aim", "type": "bool"}, {"name": "Cover", "type": "bool"},
                 {"name": "Crouch", "type": "float"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Move", "loop": true,
    "rootMotion": [{"parameter": "Speed", "speeds": [[0, 0], [10, 10]]}])") +
         (feet ? R"(, "feet": {"cycleDistance": 1.6, "lift": 0.2, "stride": 0.3})" : "") + "}]}]}";
}

constexpr float kGround = 0.15f;  // a foot this low is down, when neither aiming nor in cover

class FootstepsTest : public animator_test::AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    game::RegisterGameTypes();
    Write("animators/Walker.json", Controller(true));
    Write("animators/Glider.json", Controller(false));
    Random::InitState(7);
  }
  // The walker with step clips "s0".., standing, its first frame run.
  Footsteps* Walker(int clips = 4, const char* controller = "Walker") {
    anim = Hero(controller);
    auto* f = anim->gameObject()->AddComponent<Footsteps>();
    for (int i = 0; i < clips; ++i) f->stepClips.emplace_back("s" + std::to_string(i));
    Frames(1);
    return f;
  }
  static std::vector<std::string> StepClips() {
    std::vector<std::string> out;
    for (const AudioEvent& e : Steps()) out.push_back(e.clip);
    return out;
  }
  static std::vector<AudioEvent> Steps() {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : AudioLog::Events()) {
      if (e.kind == "at_point") out.push_back(e);
    }
    return out;
  }
  // Walks `frames` frames checking that each footfall (a foot down to the
  // ground after a swing) is heard once, in the frame after it, where the
  // walker stood then; the number of footfalls.
  int WalkCountingFootfalls(int frames) {
    const HumanBodyBones feet[] = {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot};
    bool raised[2] = {false, false};
    int footfalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      const Vector3 at = anim->transform()->position();
      const size_t before = Steps().size();
      const int fallen = footfalls;
      Frames(1);
      EXPECT_EQ(Steps().size(), static_cast<size_t>(fallen));
      if (Steps().size() > before) {
        EXPECT_EQ(Steps().back().position, at);
        EXPECT_FLOAT_EQ(Steps().back().volume, 0.2f);
      }
      for (int i = 0; i < 2; ++i) {
        const float height = anim->GetBoneTransform(feet[i])->position().y - anim->transform()->position().y;
        if (height > 0.2f) raised[i] = true;
        if (raised[i] && height <= kGround) {
          raised[i] = false;
          ++footfalls;
        }
      }
      if (Steps().size() != static_cast<size_t>(fallen)) break;  // one report is enough
    }
    return footfalls;
  }
  Animator* anim = nullptr;
};

TEST_F(FootstepsTest, EachFootfallOfTheWalkCyclePlaysOneStepAtTheWalker) {
  Walker();
  anim->SetFloat("Speed", 3);
  EXPECT_EQ(WalkCountingFootfalls(240), 15);  // 12 units at 1.6 a cycle, two footfalls a cycle
}

TEST_F(FootstepsTest, TheFeetFollowTheAvatarTheWalkerWearsNow) {
  Write("avatars/Alt.json", R"({"bones": {"Hips": "Alt/Hips", "LeftFoot": "Alt/Hips/LeftFoot",
                                          "RightFoot": "Alt/Hips/RightFoot"}})");
  Walker();
  Transform* hips = Child(Child(anim->transform(), "Alt", {0, 0, 0}), "Hips", {0, 1, 0});
  Child(hips, "LeftFoot", {-0.1f, -0.92f, 0});
  Child(hips, "RightFoot", {0.1f, -0.92f, 0});
  anim->avatar = Avatar("Alt");  // as the character applier puts the chosen character on
  anim->SetFloat("Speed", 3);
  EXPECT_EQ(WalkCountingFootfalls(240), 15);
}

TEST_F(FootstepsTest, OnlyWalkingFasterThanOnePointSixUnitsASecondSounds) {
  const struct {
    float speed;
    bool sounds;
  } cases[] = {{0, false}, {1.5f, false}, {1.6f, false}, {1.7f, true}, {6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    World::Reset();
    AudioLog::Clear();
    Walker();
    anim->SetFloat("Speed", c.speed);
    Seconds(3);
    EXPECT_EQ(!Steps().empty(), c.sounds) << Steps().size();
  }
}

TEST_F(FootstepsTest, ALandingSoundsOnceAndNothingSoundsInTheAir) {
  anim = Hero("Walker");
  anim->gameObject()->AddComponent<Footsteps>()->stepClips = {AudioClip("s0"), AudioClip("s1"), AudioClip("s2")};
  Seconds(1);
  EXPECT_TRUE(Steps().empty());  // put down standing: no landing

  anim->SetBool("Grounded", false);
  anim->SetFloat("Speed", 3);
  Seconds(2);
  EXPECT_TRUE(Steps().empty());
  anim->SetFloat("Speed", 0);
  anim->SetBool("Grounded", true);
  Seconds(2);
  EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(FootstepsTest, AimingCoverAndCrouchingSetHowLowAFootMustBeToStep) {
  struct Mode {
    const char* what;
    bool aim, cover;
    float crouch;
    float limit;  // a foot at or below it steps
  };
  const Mode modes[] = {{"walking", false, false, 0, 0.15f},
                        {"aiming", true, false, 0, 0.11f},
                        {"in cover", false, true, 0.49f, 0.17f},
                        {"crouched in cover", false, true, 0.5f, 0.11f},
                        {"aiming from cover", true, true, 0, 0.11f}};
  for (const Mode& m : modes) {
    for (float height : {0.10f, 0.13f, 0.16f}) {
      SCOPED_TRACE(testing::Message() << m.what << ", feet " << height << " up");
      World::Reset();
      anim = Hero("Glider");
      for (const char* foot : {"Body/Hips/LeftFoot", "Body/Hips/RightFoot"}) {
        Transform* t = Bone(anim, foot);
        t->SetLocalPosition({t->localPosition().x, height - 1, 0});
      }
      anim->gameObject()->AddComponent<Footsteps>()->stepClips = {AudioClip("s0"), AudioClip("s1"), AudioClip("s2")};
      anim->SetBool("Aim", m.aim);
      anim->SetBool("Cover", m.cover);
      anim->SetFloat("Crouch", m.crouch);
      Frames(1);
      AudioLog::Clear();
      anim->SetFloat("Speed", 3);
      Frames(30);
      EXPECT_EQ(!Steps().empty(), height <= m.limit);
    }
  }
}

TEST_F(FootstepsTest, StepClipsAreDrawnFromAllButTheLastAndNeverTwiceRunning) {
  struct Case {
    int clips;
    std::vector<std::string> first;  // the first steps, when they are certain
    std::set<std::string> heard;     // every clip heard
  };
  const Case cases[] = {
      {0, {}, {}},
      {1, {"s0", "s0", "s0"}, {"s0"}},
      // The first draw differs from clip 0, as if it had played last.
      {2, {"s1", "s0", "s1", "s0"}, {"s0", "s1"}},  // too few to leave one out: they alternate
      {3, {"s1", "s0", "s1", "s0"}, {"s0", "s1"}},
      {5, {}, {"s0", "s1", "s2", "s3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clips << " clips");
    World::Reset();
    AudioLog::Clear();
    log.Clear();
    Walker(c.clips);
    anim->SetFloat("Speed", 3);
    Seconds(8);
    const std::vector<std::string> clips = StepClips();
    EXPECT_EQ(clips.empty(), c.clips == 0);
    EXPECT_EQ(std::vector<std::string>(clips.begin(), clips.begin() + std::min(clips.size(), c.first.size())),
              c.first);
    EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()), c.heard);
    for (size_t i = 1; i < clips.size() && c.clips > 1; ++i) EXPECT_NE(clips[i], clips[i - 1]) << i;
    EXPECT_EQ(log.Count("Footsteps: no step clips"), c.clips == 0 ? 1u : 0u);
  }
}

TEST_F(FootstepsTest, WithoutAnAnimatorNothingSounds) {
  GameObject* go = GameObject::Create("Statue");
  go->AddComponent<Footsteps>()->stepClips = {AudioClip("s0"), AudioClip("s1"), AudioClip("s2")};
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no animator"));
  Seconds(1);
  EXPECT_TRUE(Steps().empty());
}

}  // namespace
