#pragma once
// Car boarding: while the player is on foot it looks every frame for the
// nearest car and shows the enter button only when one is near; entering
// hands the car to the car-physics package (control on, the car's
// components and the vehicle camera on, the player and the on-foot camera
// hidden, the driving interface shown); leaving reverses that and puts the
// player down beside the car. The keys come from the keyboard.
#include <string>
#include "platform/car_physics/car_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/button.h"

namespace game {
using namespace engine;

class EnterExitManager : public Component {
 public:
  static void Describe(TypeBuilder<EnterExitManager>& t);

  Ref<GameObject> playerObject;  // hidden while driving
  Ref<Transform> playerCamera;   // the on-foot camera; hidden while driving
  Ref<GameObject> vehicleCamera; // the vehicle camera rig; shown while driving
  Ref<Button> enterCarButton;
  Ref<Button> exitCarButton;
  Ref<GameObject> playerUI;
  Ref<GameObject> carUI;
  float enterDistance = 3;  // a car is near when strictly closer than this
  std::string enterKey = "E";
  std::string exitKey = "F";

  bool isInCar = false;
  Ref<GameObject> currentCar;
  Ref<CarController> currentCarController;

  void Start() override;
  void Update() override;

  // Into `car`, or into the nearest car when `car` is null.
  void EnterCar(GameObject* car);
  void TryEnterCar();
  void ExitCar();
  bool IsPlayerInCar() const { return isInCar; }
  GameObject* GetCurrentCar() const { return currentCar.get(); }
  // The nearest car strictly within enterDistance of the player; null
  // without one (or without a player object).
  GameObject* FindNearestCar() const;

 private:
  void SetCarComponentsEnabled(bool on) const;
  void RefreshInterface() const;
};

}  // namespace game
