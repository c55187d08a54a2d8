/*
 * Moves the player between walking and driving, with isInCar as the switch that EnterCar and
 * ExitCar test first. Each frame Update reads the keys and matches the enter button to the
 * distance of the nearest car; the enter key goes through TryEnterCar, while the buttons call
 * EnterCar and ExitCar directly. EnterCar stores the car and its controller, which
 * SetCarComponentsEnabled and ExitCar then work on. RefreshInterface reads isInCar, so it has to
 * run after that flag changes.
 */
#include "vehicles/enter_exit_manager.h"

#include "platform/car_physics/car_input_manager.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/car_physics/vehicle_scene_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "vehicles/ground_points.h"
#include "vehicles/shown.h"

namespace game {

namespace {
void SwitchComponent(Component* c, bool on) {
  if (c) c->SetEnabled(on);
}
void ShowButton(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->gameObject()->SetActive(shown);
}
}  // namespace

void EnterExitManager::Describe(TypeBuilder<EnterExitManager>& t) {
  t.Field("playerObject", &EnterExitManager::playerObject);
  t.Field("playerCamera", &EnterExitManager::playerCamera);
  t.Field("vehicleCamera", &EnterExitManager::vehicleCamera);
  t.Field("enterCarButton", &EnterExitManager::enterCarButton);
  t.Field("exitCarButton", &EnterExitManager::exitCarButton);
  t.Field("playerUI", &EnterExitManager::playerUI);
  t.Field("carUI", &EnterExitManager::carUI);
  t.Field("enterDistance", &EnterExitManager::enterDistance);
  t.Field("enterKey", &EnterExitManager::enterKey);
  t.Field("exitKey", &EnterExitManager::exitKey);
  t.CodeField("isInCar", &EnterExitManager::isInCar);
  t.Method("EnterCar", &EnterExitManager::EnterCar);
  t.Method("TryEnterCar", &EnterExitManager::TryEnterCar);
  t.Method("ExitCar", &EnterExitManager::ExitCar);
}

void EnterExitManager::Start() {
  const Ref<EnterExitManager> self(this);
  if (Button* enter = enterCarButton.get()) {
    enter->AddListener([self] {
      // Null makes EnterCar look for the nearest car at the moment of the click.
      if (EnterExitManager* m = self.get()) m->EnterCar(nullptr);
    });
    enter->gameObject()->SetActive(false);
  }
  if (Button* exit = exitCarButton.get()) {
    exit->AddListener([self] {
      if (EnterExitManager* m = self.get()) m->ExitCar();
    });
    exit->gameObject()->SetActive(false);
  }
  // Shows the enter button again for now; Update then hides it in a frame without a car in reach.
  RefreshInterface();
}

void EnterExitManager::Update() {
  // Enter is tested before exit and sets isInCar at once, so the two keys must differ: with one
  // key for both, a single press would enter and leave in the same frame.
  if (Input::GetKeyDown(enterKey) && !isInCar) TryEnterCar();
  if (Input::GetKeyDown(exitKey) && isInCar) ExitCar();
  if (!isInCar) ShowButton(enterCarButton, FindNearestCar() != nullptr);
}

GameObject* EnterExitManager::FindNearestCar() const {
  const GameObject* player = playerObject.get();
  if (!player) return nullptr;
  const Vector3 from = player->transform()->position();
  GameObject* nearest = nullptr;
  // Starting from the limit lets one strict comparison check both range and minimum: with the
  // limit 3 and cars at 3, 2.5 and 1.8, the first is passed over and the last wins. Of two equally
  // near cars the first found stays.
  float nearestDistance = enterDistance;
  for (CarController* car : CarController::FindAll()) {
    const float distance = Vector3::Distance(from, car->transform()->position());
    if (distance < nearestDistance) {
      nearest = car->gameObject();
      nearestDistance = distance;
    }
  }
  return nearest;
}

void EnterExitManager::TryEnterCar() {
  if (GameObject* car = FindNearestCar()) EnterCar(car);
}

void EnterExitManager::EnterCar(GameObject* car) {
  if (isInCar) return;
  if (!car) car = FindNearestCar();
  if (!car) return;
  currentCar = car;
  // The controller may sit on a child, so a caller can pass the root object of a car.
  CarController* controller = car->GetComponentInChildren<CarController>(true);
  currentCarController = controller;
  if (!controller) {
    Debug::LogWarning("The car '" + car->name() + "' has no car controller", this);
    return;
  }
  controller->canControl = true;
  if (GameObject* player = playerObject.get()) {
    if (Transform* camera = playerCamera.get()) camera->gameObject()->SetActive(false);
    player->SetActive(false);
  }
  VehicleSceneManager* scene = VehicleSceneManager::Instance.get();
  if (scene) scene->activePlayerVehicle = controller;
  SetCarComponentsEnabled(true);
  if (GameObject* rig = vehicleCamera.get()) {
    rig->SetActive(true);
    if (VehicleCamera* camera = rig->GetComponent<VehicleCamera>()) {
      camera->SetTarget(controller);
      if (scene) scene->activePlayerCamera = camera;
    }
  }
  isInCar = true;
  RefreshInterface();
  Debug::Log("Entered car: " + car->name(), this);
}

void EnterExitManager::ExitCar() {
  if (!isInCar) return;
  if (CarController* controller = currentCarController.get()) {
    controller->canControl = false;
    controller->ApplyParkedRule();
  }
  // Has to come before currentCarController is cleared, or the car's components would stay on.
  SetCarComponentsEnabled(false);
  if (GameObject* player = playerObject.get()) {
    // With the car gone, the player gets up where it got in.
    const GameObject* car = currentCar.get();
    const Transform* from = car ? car->transform() : player->transform();
    const Vector3 exitPoint = car ? ExitPointBeside(*from) : from->position();
    const Quaternion facing = from->rotation();
    if (Transform* camera = playerCamera.get()) camera->gameObject()->SetActive(true);
    // Placed while still inactive, so that the player is already beside the car when it shows.
    player->transform()->SetPositionAndRotation(exitPoint, facing);
    player->SetActive(true);
  }
  SetShown(vehicleCamera, false);
  isInCar = false;
  currentCar = nullptr;
  currentCarController = nullptr;
  RefreshInterface();
  Debug::Log("Exited car", this);
}

void EnterExitManager::SetCarComponentsEnabled(bool on) const {
  CarController* controller = currentCarController.get();
  if (!controller) return;
  controller->SetEnabled(on);
  SwitchComponent(controller->GetComponent<CarInputManager>(), on);
  SwitchComponent(controller->GetComponent<VehicleCamera>(), on);
}

void EnterExitManager::RefreshInterface() const {
  ShowButton(enterCarButton, !isInCar);
  ShowButton(exitCarButton, isInCar);
  SetShown(playerUI, !isInCar);
  SetShown(carUI, isInCar);
}

}  // namespace game
