#pragma once
// The device-memory tier, once per visit: devices with more than 3,999 MB
// get the ambient traffic 5 seconds in and keep the high-detail objects;
// the others lose both at once.
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class Optimizer : public Component {
 public:
  static void Describe(TypeBuilder<Optimizer>& t) {
    t.Field("Traffic", &Optimizer::Traffic);
    t.Field("highObjects", &Optimizer::highObjects);
  }

  Ref<GameObject> Traffic;  // the traffic root, switched off in the scene
  std::vector<Ref<GameObject>> highObjects;

  void Start() override;

 private:
  Routine SwitchTrafficOnLater();
};

}  // namespace game
