#pragma once
// Bots on an open square of ground: the player stands at the origin, the bot
// manager is set up by the test, and the bot templates are scene objects
// under an inactive "Templates" root (so the originals never run).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "multiplayer/fake_multiplayer_manager.h"
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/multiplayer_hud.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/engine/world.h"
#include "tests/support/gameplay_fixture.h"

namespace multiplayer_tests {

using engine::GameObject;
using engine::Vector3;
using game::FakeMultiplayerManager;
using game::FakePlayerAI;
using game::MovementMethod;
using game::PlayerType;

// A walker that stays where it is put: it never draws a target.
inline constexpr const char* kStandingWalker =
    R"({"name": "Walker", "components": [{"type": "FakePlayerAI", "movementMethod": 3, "wanderTimer": 1e9}]})";

// Every draw the same: Value() is (value >> 8) / (2^24 - 1).
class FixedRandom : public engine::RandomSource {
 public:
  explicit FixedRandom(uint32_t value) : value_(value) {}
  uint32_t NextU32() override { return value_; }

 private:
  uint32_t value_;
};

class MultiplayerTest : public testing_support::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    engine::Random::InitState(17);
  }
  void TearDown() override {
    engine::Random::SetSource(nullptr);
    GameplayTest::TearDown();
  }

  // Builds the arena: `managerFields` are the manager's scene fields (JSON
  // members, without braces), `templates` the objects under "Templates",
  // and with `hud` the game's multiplayer HUD. Nothing has run yet.
  FakeMultiplayerManager* Arena(const std::string& managerFields, const std::string& templates = kStandingWalker,
                                bool hud = false) {
    const std::string doc = R"({"objects": [
      {"name": "Ground", "layer": "Ground", "position": [0, -1, 0],
       "components": [{"type": "BoxCollider", "size": [400, 1, 400], "center": [0, 0.5, 0]}]},
      {"name": "Player"},
      {"name": "Templates", "active": false, "children": [)" +
                            templates + R"(]},
      {"name": "Bots", "components": [{"type": "FakeMultiplayerManager", "player": "Player")" +
                            (managerFields.empty() ? "" : ", " + managerFields) + "}]}" +
                            (hud ? R"(, {"template": "MultiplayerHUD", "name": "HUD"})" : "") + "]}";
    world().BuildObjects(engine::ParseJson(doc), "arena");
    return FakeMultiplayerManager::Instance.get();
  }

  // The live bots of the scene, in creation order.
  std::vector<FakePlayerAI*> Bots() { return engine::FindObjectsOfType<FakePlayerAI>(); }
  engine::Transform* Player() { return At("Player")->transform(); }
};

}  // namespace multiplayer_tests
