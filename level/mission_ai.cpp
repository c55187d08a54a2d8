/*
 * At Start adjusts the scene for the mission set in the field; the stored level is only logged and
 * chooses nothing. Missions 1, 2 and 4 to 6 need no set-up here.
 */
#include "level/mission_ai.h"

#include <string>
#include "frontend/progress/preferences.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/traffic/waypoint_traffic.h"

namespace game {

namespace {
// Relies on the order of the enumerators: a mission inserted between Mission7 and Mission10 would
// be included too.
bool LimitsTraffic(Mission m) { return m >= Mission::Mission7 && m <= Mission::Mission10; }
}  // namespace

void MissionAI::Start() {
  if (mission == Mission::Mission3) {
    if (GameObject* target = MissionObject.get()) target->SetActive(true);
  } else if (LimitsTraffic(mission)) {
    GameObject* carrier = MissionObject.get();
    // An empty MissionObject and one without the component both end in the warning below.
    if (WaypointTraffic* traffic = carrier ? carrier->GetComponent<WaypointTraffic>() : nullptr) {
      traffic->maxVehicles = 1;
      traffic->vehiclePrefabs = {MissionOtherObject};
    } else {
      Debug::LogWarning("The mission object carries no waypoint traffic; the traffic stays as it is", this);
    }
  }
  Debug::Log("******* Level NO : " + std::to_string(Preferences::Instance().Level()), this);
}

void MissionAI::MissionDone() {
  if (mission == Mission::Mission1) Debug::Log("Mission 1 Done", this);
  else if (mission == Mission::Mission2) Debug::Log("Mission 2 Done", this);
}

}  // namespace game
