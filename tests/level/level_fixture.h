#pragma once
// The real gameplay scene, played as a player plays it: stored progress set
// first, the player moved by its transform and the physics step reporting
// what it touches.
#include <gtest/gtest.h>
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include "ads/admob_manager.h"
#include "app/game_types.h"
#include "level/game_manager.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/json.h"
#include "platform/core/settings.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/gameplay_fixture.h"

namespace level_tests {

using engine::GameObject;
using engine::Vector3;
using game::AdmobManager;
using game::GameManager;

class LevelTest : public testing_support::GameplayTest {
 protected:
  // Stores `prefs`, loads the gameplay scene and runs its first frame.
  void Play(const std::map<std::string, int>& prefs = {}) {
    Load(prefs);
    Frames(1);
  }
  void PlayLevel(int level) { Play({{"_Level", level}}); }
  // Stores `prefs` and loads the scene; its first frame has not run yet.
  void Load(const std::map<std::string, int>& prefs = {}) {
    for (const auto& [key, value] : prefs) engine::PlayerPrefs::SetInt(key, value);
    ASSERT_TRUE(world().LoadSceneNow("GamePlay"));
  }

  GameManager* Manager() { return GameManager::instance.get(); }
  engine::Transform* Player() { return At("Player")->transform(); }
  engine::Rigidbody* PlayerBody() { return At("Player")->GetComponent<engine::Rigidbody>(); }
  // Held where it is put, so that distances are exact.
  void HoldPlayer() {
    PlayerBody()->isKinematic = true;
    Frames(3);
  }

  // Puts the player at `position` and runs the fixed steps that report what it now touches.
  void MoveTo(Vector3 position) {
    Player()->SetPosition(position);
    Frames(3);
  }
  void MoveTo(std::string_view path) { MoveTo(At(path)->transform()->position()); }
  // Somewhere in the open, away from every trigger.
  void MoveAway() { MoveTo(Vector3(-25, 0, -5)); }

  using GameSceneTest::Click;
  // A player's press of a button bound to GameManager.`method`.
  void Click(std::string_view method) { GameSceneTest::Click("GameManager", method); }

  bool Completed() { return Shown("Canvas/LevelCompleteDialog"); }
  bool Over() { return Shown("Canvas/GameOverDialog"); }
  std::string LevelMessage() {
    const int level = engine::PlayerPrefs::GetInt("_Level");
    return Manager()->MSg.at(static_cast<size_t>(level - 1));
  }
  std::string MessageLine() { return TextAt("Canvas/GamePlayUI/MessageLine"); }
  float WaitPanelAlpha() { return At("Canvas/WaitPanel")->GetComponent<engine::Image>()->renderedAlpha(); }
};

}  // namespace level_tests
