// The template set-up aid: what it adds for each kind of bot, and that it adds nothing twice.
#include "multiplayer/ai_prefab_setup_helper.h"
#include "platform/car_physics/car_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;
using game::AIPrefabSetupHelper;

namespace {

// What an object carries, in one line: "FakePlayerAI Rigidbody(drag 5, frozen) Capsule(2, 0.5, (0, 1, 0))".
std::string Parts(const GameObject& go) {
  // The order of the parts is fixed here and does not depend on the order in which components were
  // added. Bodies, controllers and capsules are listed one by one, so a second one lengthens the
  // string and fails the comparison.
  std::string out;
  const auto add = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
  if (go.GetComponent<FakePlayerAI>()) add("FakePlayerAI");
  for (auto* b : go.GetComponents<engine::Rigidbody>()) {
    // Mass and drag are always printed, but gravity only when it is off and the constraint only
    // when it is exactly FreezeRotation.
    add("Rigidbody(mass " + engine::ToString(b->mass) + ", drag " + engine::ToString(b->drag) +
        (b->useGravity ? "" : ", no gravity") +
        (b->constraints == engine::RigidbodyConstraints::FreezeRotation ? ", frozen" : "") + ")");
  }
  for (auto* c : go.GetComponents<engine::CharacterController>()) {
    add("Controller(" + engine::ToString(c->height) + ", " + engine::ToString(c->radius) + ", " +
        engine::ToString(c->center) + ")");
  }
  for (auto* c : go.GetComponents<engine::CapsuleCollider>()) {
    add("Capsule(" + engine::ToString(c->height) + ", " + engine::ToString(c->radius) + ", " +
        engine::ToString(c->center) + ")");
  }
  if (go.GetComponent<engine::BoxCollider>()) add("Box");
  return out;
}

TEST_F(MultiplayerTest, TheSetUpAidAddsWhatEachKindOfBotNeedsAndNothingTwice) {
  struct Case {
    // Cast to PlayerType for the expected log line, and written as a plain number into the
    // template's JSON.
    int kind;
    int method;
    const char* existing;  // components the template has already
    const char* parts;
    const char* warning;
  };
  // For kind 0 the movement method decides: 1 adds a body and a capsule, 2 a character controller,
  // 0 and 3 a capsule alone. A collider that is already there takes the capsule's place, as the
  // box shows. Kinds 1 and 2 get no collider, and a warning when their vehicle controller is
  // absent.
  const Case cases[] = {
      {0, 1, "", "FakePlayerAI Rigidbody(mass 1, drag 5, frozen) Capsule(2, 0.5, (0, 1, 0))", nullptr},
      {0, 2, "", "FakePlayerAI Controller(2, 0.5, (0, 1, 0))", nullptr},
      {0, 3, "", "FakePlayerAI Capsule(2, 0.5, (0, 1, 0))", nullptr},
      {0, 0, "", "FakePlayerAI Capsule(2, 0.5, (0, 1, 0))", nullptr},
      {0, 1, R"({"type": "BoxCollider"})", "FakePlayerAI Rigidbody(mass 1, drag 5, frozen) Box", nullptr},
      {3, 1, "", "FakePlayerAI Rigidbody(mass 1, drag 2, no gravity) Capsule(2, 0.5, (0, 0, 0))", nullptr},
      {2, 1, "", "FakePlayerAI Rigidbody(mass 1000, drag 0)",
       "No HelicopterController found on Bot. Make sure your helicopter prefab has the helicopter controller component."},
      {1, 1, "", "FakePlayerAI", "No CarController found on Bot"},
      {1, 1, R"({"type": "CarController", "canControl": true})", "FakePlayerAI", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.method) + " " + c.existing);
    engine::World::Reset();
    UseGameContent();
    // The log is emptied for each case, so the count of one below covers this case alone.
    log.Clear();
    // The comma belongs to the existing component: with none, a leading comma would make the array
    // invalid JSON.
    const std::string existing = *c.existing ? std::string(c.existing) + ", " : "";
    // With autoSetupOnStart off and no frame run, the set-up happens only through the two explicit
    // calls below.
    world().BuildObjects(engine::ParseJson(R"({"objects": [{"name": "Bot", "components": [)" + existing +
                                           R"({"type": "AIPrefabSetupHelper", "autoSetupOnStart": false, "prefabType": )" +
                                           std::to_string(c.kind) + R"(, "movementMethod": )" + std::to_string(c.method) +
                                           "}]}]}"),
                         "template");
    GameObject* bot = At("Bot");
    // The editor's command, by its name.
    ASSERT_TRUE(bot->CallMethod(AIPrefabSetupHelper::kEditorCommand));
    EXPECT_EQ(Parts(*bot), c.parts);
    EXPECT_EQ(log.Count("AI Prefab Setup Complete: Bot as " + game::PlayerTypeName(static_cast<PlayerType>(c.kind))),
              1u);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
    // The last case starts with canControl true, so this shows the aid switching the player's
    // control off.
    if (auto* car = bot->GetComponent<engine::CarController>()) {
      EXPECT_FALSE(car->canControl);
    }
    // The second run finds everything in place and must leave the same parts string as the first.
    bot->GetComponent<AIPrefabSetupHelper>()->SetupPrefab();
    EXPECT_EQ(Parts(*bot), c.parts);
  }
}

// The template carries the aid with its default fields, so the copy sets itself up without being
// called.
TEST_F(MultiplayerTest, ABotCopiedFromATemplateWithTheAidSetsItselfUpOnceOnItsFirstFrame) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000, "walkingPlayerChance": 1,
           "playerCharacterPrefabs": ["Templates/Walker"])",
        R"({"name": "Walker", "components": [{"type": "AIPrefabSetupHelper"}]})");
  Frames(1);
  // The bot is not set up in the frame that spawns it. The message is counted without a name, so a
  // set-up of the template itself would show too.
  EXPECT_EQ(log.Count("AI Prefab Setup Complete"), 0u);
  Seconds(2);
  // Still one after two seconds of frames, and the (Clone) suffix tells that the copy ran, not the
  // template.
  EXPECT_EQ(log.Count("AI Prefab Setup Complete: Walker(Clone) as Walking"), 1u);
  // The defaults give the same parts as kind 0 with method 1 in the table above.
  EXPECT_EQ(Parts(*Bots()[0]->gameObject()), "FakePlayerAI Rigidbody(mass 1, drag 5, frozen) Capsule(2, 0.5, (0, 1, 0))");
}

}  // namespace
