#pragma once
// The game's own scenes over the running world, read and pressed as a player
// would: objects by path, the text they show, buttons by what they are bound
// to. The game's types are registered by the module fixtures, which derive
// from this one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
 protected:
  // The game's content; the settings are empty at the start and the end.
  void SetUp() override;
  void TearDown() override;
  // The analytics service starts at once and writes no events file.
  static void QuickAnalytics();

  // The object at `path`, inactive ones included; a missing one fails the test.
  engine::GameObject* At(std::string_view path);
  // Active in the hierarchy, so on screen.
  bool Shown(std::string_view path);
  // What the Text at `path` says, or "(no text)".
  std::string TextAt(std::string_view path);
  std::string SceneName();

  // The first button bound to `component`.`method` (with `arg`, if given), in any state.
  engine::Button* BoundButton(std::string_view component, std::string_view method,
                              std::optional<double> arg = std::nullopt);
  // A player's press, as the script's click does it: the first active,
  // interactable button bound to `component`.`method` (with `arg`, if given).
  void Click(std::string_view component, std::string_view method, std::optional<double> arg = std::nullopt);

 private:
  // Visits the buttons bound so, in scene order, until `visit` returns false.
  void ForEachBound(std::string_view component, std::string_view method, std::optional<double> arg,
                    const std::function<bool(engine::Button*)>& visit);
};

}  // namespace testing_support
