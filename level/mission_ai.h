#pragma once
// The set-up of one level's mission, on its level root: mission 3 switches
// its object on; missions 7 to 10 leave the waypoint traffic a single
// vehicle of the mission's kind.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

enum class Mission {
  Mission1 = 0,
  Mission2,
  Mission3,
  Mission4,
  Mission5,
  Mission6,
  Mission7,
  Mission8,
  Mission9,
  Mission10,
};

class MissionAI : public Component {
 public:
  static void Describe(TypeBuilder<MissionAI>& t) {
    t.Field("MissionObject", &MissionAI::MissionObject);
    t.Field("MissionOtherObject", &MissionAI::MissionOtherObject);
    t.Field("mission", &MissionAI::mission);
    t.Method("MissionDone", &MissionAI::MissionDone);
  }

  static inline Ref<MissionAI> instance;

  // Switched on by mission 3; for missions 7 to 10, the waypoint traffic's controller.
  Ref<GameObject> MissionObject;
  Ref<GameObject> MissionOtherObject;  // the one vehicle template of missions 7 to 10
  Mission mission = Mission::Mission1;

  void Awake() override { instance = this; }
  void Start() override;
  void MissionDone();
};

}  // namespace game
