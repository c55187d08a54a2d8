// The bots' name tags: built on the bot's first frame, turned to the camera
// and scaled to stay readable.
#include "multiplayer/player_name_tag.h"
#include "platform/ui/canvas.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;
using game::PlayerNameTag;

namespace {

// A single name, a single template and a spawn interval far longer than the test leave one bot
// whose name is known in advance.
constexpr const char* kOneWalker = R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000,
    "walkingPlayerChance": 1, "playerNames": ["ShadowHunter"], "playerCharacterPrefabs": ["Templates/Walker"])";

// Both tests go through TagWithCameraAt, so the tag hangs at (10, 2.5, 0) and the camera position
// is what differs between cases.
class NameTagTest : public MultiplayerTest {
 protected:
  // Every draw 0: the standing walker spawns at (10, 0, 0), its tag 2.5 above it.
  PlayerNameTag* TagWithCameraAt(const char* camera) {
    // Replaces the generator seeded in SetUp, so it has to happen before the first frame, when the
    // manager starts drawing. TearDown puts the default source back.
    engine::Random::SetSource(std::make_shared<FixedRandom>(0));
    Arena(kOneWalker);
    // The string is a JSON array spliced into the scene as the position. Null builds no camera at
    // all, which is a case of its own.
    if (camera) {
      world().BuildObjects(engine::ParseJson(std::string(R"({"objects": [{"name": "Camera", "tag": "MainCamera",
          "position": )") + camera + R"(, "components": [{"type": "Camera"}]}]})"),
                           "camera");
    }
    // The bot has to spawn first and build its tag on its own first frame; the remaining time lets
    // the tag turn and scale.
    Frames(3);
    return Bots().at(0)->NameTag();
  }
};

TEST_F(NameTagTest, ATagIsAWorldSpaceLabelOfTheNameAboveTheBot) {
  PlayerNameTag* tag = TagWithCameraAt("[10, 2.5, 10]");
  ASSERT_NE(tag, nullptr);
  engine::GameObject* go = tag->gameObject();
  EXPECT_EQ(go->name(), "NameTag_ShadowHunter");
  EXPECT_EQ(go->transform()->parent(), Bots()[0]->transform());
  EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 2.5f, 0));
  auto* canvas = go->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
  EXPECT_EQ(canvas->worldCamera.get(), engine::Camera::main());
  EXPECT_EQ(go->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(2, 0.5f));
  auto* text = go->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "ShadowHunter");
  EXPECT_EQ(text->font.name(), "InterDisplay-SemiBold");
  EXPECT_EQ(text->fontSize, 24);
  EXPECT_EQ(text->color(), engine::Color::white());
  EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
  auto* outline = go->GetComponent<engine::Outline>();
  EXPECT_EQ(outline->effectColor, engine::Color::black());
  EXPECT_EQ(outline->effectDistance, engine::Vector2(2, 2));
  EXPECT_EQ(tag->targetTransform.get(), Bots()[0]->transform());
  EXPECT_EQ(tag->nameText.get(), text);
}

TEST_F(NameTagTest, ATagKeepsAReadableSizeAndFacesAwayFromTheCamera) {
  struct Case {
    const char* camera;
    float scale;
  };
  // The expected scales fit 0.1 / distance, held between 0.005 and 0.02. At 10 units that gives
  // 0.01; at 40 it would be 0.0025 and is raised to 0.005; at 2 it would be 0.05 and is cut to
  // 0.02.
  const Case cases[] = {{"[10, 2.5, 40]", 0.005f}, {"[10, 2.5, 10]", 0.01f}, {"[10, 2.5, 2]", 0.02f},
                        {"[10, 2.5, 0.5]", 0.02f}, {"[10, 2.5, 25]", 0.005f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera);
    // Each case needs a fresh world, or the bot and main camera of the case before would still be
    // found. The tag reference below lasts only until the next reset.
    engine::World::Reset();
    UseGameContent();
    const engine::Transform& tag = *TagWithCameraAt(c.camera)->transform();
    EXPECT_EQ(tag.position(), Vector3(10, 2.5f, 0));
    EXPECT_NEAR(tag.localScale().x, c.scale, 1e-6f);
    EXPECT_EQ(tag.localScale(), Vector3::one() * tag.localScale().x);
    // The camera stands along +z: the label faces away from it, as the camera looks.
    EXPECT_NEAR(Vector3::Dot(tag.forward(), Vector3::forward()), -1, 1e-4f);
  }
}

TEST_F(NameTagTest, ACameraStraightAboveLeavesTheTurnAndNoCameraLeavesTheTag) {
  struct Case {
    const char* camera;
    float scale;
  };
  // From straight above there is no horizontal direction to turn to, so the rotation stays
  // identity, while the distance of 27.5 still gives the smallest scale. Without a camera the tag
  // keeps a scale of 0.01.
  for (const Case c : {Case{"[10, 30, 0]", 0.005f}, Case{nullptr, 0.01f}}) {
    SCOPED_TRACE(c.camera ? c.camera : "no camera");
    engine::World::Reset();
    UseGameContent();
    const engine::Transform& tag = *TagWithCameraAt(c.camera)->transform();
    EXPECT_EQ(tag.rotation(), engine::Quaternion::identity());
    EXPECT_NEAR(tag.localScale().x, c.scale, 1e-6f);
  }
}

}  // namespace
