/*
 * Loads the game's content for each test and lets it read and press the scene through the live
 * world. Lookups by path go through At, which records a failure for a missing object, and lookups
 * by binding go through ForEachBound, whose visitor decides when the walk stops.
 */
#include "tests/support/game_scene_fixture.h"

#include "platform/core/settings.h"
#include "platform/ui/text.h"

namespace testing_support {

void GameSceneTest::SetUp() {
  EngineTest::SetUp();
  UseGameContent();
  engine::Settings::Clear();
}

void GameSceneTest::TearDown() {
  EngineTest::TearDown();
  engine::Settings::Clear();
}

// Call it after SetUp, which clears the settings.
void GameSceneTest::QuickAnalytics() {
  engine::Settings::Set("analytics.dependency_check_seconds", "0");
  engine::Settings::Set("analytics.events_file", "");
}

// EXPECT records the failure but does not stop the test, so the null still comes back and callers
// must check it.
engine::GameObject* GameSceneTest::At(std::string_view path) {
  engine::GameObject* go = world().FindByPath(path);
  EXPECT_NE(go, nullptr) << path;
  return go;
}

bool GameSceneTest::Shown(std::string_view path) {
  engine::GameObject* go = At(path);
  return go && go->activeInHierarchy();
}

std::string GameSceneTest::TextAt(std::string_view path) {
  engine::GameObject* go = At(path);
  auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "(no text)";
}

std::string GameSceneTest::SceneName() { return world().ActiveScene()->name(); }

void GameSceneTest::ForEachBound(std::string_view component, std::string_view method, std::optional<double> arg,
                                 const std::function<bool(engine::Button*)>& visit) {
  world().ForEachObject(
      [&](engine::GameObject* go) {
        for (engine::Button* b : go->GetComponents<engine::Button>()) {
          for (const engine::ButtonBinding& bind : b->onClick) {
            if (bind.component != component || bind.method != method) continue;
            // A wanted argument matches only a numeric one of equal value, so a binding with a
            // text argument is passed over; without arg any argument will do.
            if (arg && !(bind.arg.IsNumber() && bind.arg.AsDouble() == *arg)) continue;
            // False ends the whole walk, not just this object's buttons.
            if (!visit(b)) return false;
            break;  // one visit per button, however many of its bindings match
          }
        }
        return true;
      },
      true);
}

engine::Button* GameSceneTest::BoundButton(std::string_view component, std::string_view method,
                                           std::optional<double> arg) {
  engine::Button* found = nullptr;
  ForEachBound(component, method, arg, [&](engine::Button* b) {
    found = b;
    return false;
  });
  return found;
}

void GameSceneTest::Click(std::string_view component, std::string_view method, std::optional<double> arg) {
  engine::Button* found = nullptr;
  bool bound = false;
  // A scene may hold several buttons for one call (one per dialog); only a shown one can be pressed.
  ForEachBound(component, method, arg, [&](engine::Button* b) {
    // Set before the interactable check, so that a failure can tell a button that is missing from
    // one that is there but cannot be pressed.
    bound = true;
    if (!b->IsInteractable()) return true;
    found = b;
    return false;
  });
  ASSERT_TRUE(bound) << "no button bound to " << component << "." << method;
  ASSERT_NE(found, nullptr) << component << "." << method << " cannot be pressed";
  found->Click();
}

}  // namespace testing_support
