#pragma once
// Brings vehicles to the player: a copy of a car template placed in front
// of the player (car panel, keys 1 to 3, the tank and monster-car rewards),
// parked and, when the player is on foot, boarded 0.1 s later; one of the
// scene's helicopters moved in front of the player when its reward pays
// out; and the player's way into and out of a helicopter.
#include <optional>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "vehicles/enter_exit_manager.h"
#include "vehicles/helicopter/follow_target_camera.h"
#include "vehicles/helicopter/helicopter_controller.h"

namespace game {
using namespace engine;

class CarSpawner : public Component {
 public:
  static void Describe(TypeBuilder<CarSpawner>& t);

  static inline Ref<CarSpawner> Instance;  // the spawner that woke last

  // Indices 40 and 41 are the tank and the monster car; 0 to 2 are also keys 1 to 3.
  std::vector<Ref<GameObject>> spawnableCars;
  Ref<Transform> player;
  float spawnDistance = 10;
  float spawnHeight = 0.5f;
  Ref<EnterExitManager> enterExitManager;  // may be unset
  int currentCarIndex = 0;                 // the car SpawnCar places next
  Ref<GameObject> HeliCopterObj;           // shown while the player is in a helicopter
  Ref<GameObject> HeliCopterBtns;
  Ref<GameObject> playerBtns;
  Ref<GameObject> playercamera;
  Ref<GameObject> enterBtn;
  // The helicopter the player stands at or sits in (set by the character applier).
  Ref<HelicopterController> heli;
  std::vector<Ref<Transform>> AllHelis;  // hidden until their reward
  std::vector<Ref<GameObject>> TruckPanels;
  Ref<FollowTargetCamera> heliCam;
  int heliIndex = 0;  // the helicopter the pending reward brings

  void Awake() override { Instance = this; }
  void Update() override;

  void SpawnCar();
  void SetSelectedCar(int carIndex);
  void SpawnSpecificCar(int carIndex);
  void spawnTank();
  void spawnMonsterCar();
  void SpawnHeli(int c);
  void Helireward();
  void SpawnSpecificCarTaank(int carIndex);
  void EnterHeli();
  void ExitHeli();

 private:
  // SpawnCar's work: the placed copy, or null (logged) when none was placed.
  GameObject* PlaceCar();
  void PrepareCar(GameObject* car);
  // In front of the player; none (logged) without a player.
  std::optional<Vector3> SpawnPoint() const;
  bool IsCarIndex(int index) const;
  void HideTruckPanels();
  // The helicopter at `index` of AllHelis; null (logged) when there is none.
  Transform* HeliAt(int index) const;
};

}  // namespace game
