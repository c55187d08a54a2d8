#pragma once
// A hazard: a trigger volume that ends the level when a collider with one of
// its tags enters it (once per matching entry of the list).
#include <string>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class GameOver : public Component {
 public:
  static void Describe(TypeBuilder<GameOver>& t) { t.Field("tags", &GameOver::tags); }

  std::vector<std::string> tags;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
