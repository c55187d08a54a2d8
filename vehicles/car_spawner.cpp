/*
 * Vehicle requests arrive here as keys, button calls or rewards, and end in a placed car, a moved
 * helicopter or a swap between the player and a helicopter. Car requests settle on currentCarIndex
 * and go through PlaceCar, which checks the list, copies the template and parks the copy. Rewarded
 * vehicles take two steps: one call starts the ad and sets the ad manager's Option, and a later
 * call delivers the vehicle. heliIndex carries the chosen helicopter between those steps, so
 * SpawnHeli has to run before Helireward.
 */
#include "vehicles/car_spawner.h"

#include <optional>
#include <string>
#include "ads/admob_manager.h"
#include "ads/reward_option.h"
#include "analytics/analytics_calls.h"
#include "platform/camera/camera.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/core/random.h"
#include "platform/engine/debug.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "vehicles/ground_points.h"
#include "vehicles/shown.h"

namespace game {

namespace {
constexpr double kBoardingDelay = 0.1;  // a float 0.1 is a hair over a tenth and costs a frame
constexpr float kMaxTurn = 5;  // degrees either way

// Hosted by the car, not the spawner: the spawner's object is hidden right
// after a panel spawn, and a hidden host would end the routine.
Routine BoardAfterSpawn(Ref<EnterExitManager> manager, Ref<GameObject> car) {
  co_await WaitForSeconds(kBoardingDelay);
  EnterExitManager* m = manager.get();
  GameObject* c = car.get();
  if (m && c) m->EnterCar(c);
}

AdmobManager* Ads(const char* what) {
  AdmobManager* ads = AdmobManager::Instance.get();
  if (!ads) Debug::LogWarning(std::string("No ad manager: no ") + what);
  return ads;
}

void RequestInterstitial() {
  if (AdmobManager* ads = Ads("interstitial")) ads->ShowInterstitialAd();
}

// Option is written only when there is an ad manager; without one the request ends in a warning
// and no reward is selected.
void RequestRewarded(RewardOption option) {
  if (AdmobManager* ads = Ads("rewarded ad")) {
    ads->ShowRewardedVideoAd();
    ads->Option = static_cast<int>(option);
  }
}
}  // namespace

// The strings are names of their own: renaming a C++ member leaves them unchanged, and callers
// that go by name depend on the exact spelling. heli is not registered because it is set while the
// game runs.
void CarSpawner::Describe(TypeBuilder<CarSpawner>& t) {
  t.Field("spawnableCars", &CarSpawner::spawnableCars);
  t.Field("player", &CarSpawner::player);
  t.Field("spawnDistance", &CarSpawner::spawnDistance);
  t.Field("spawnHeight", &CarSpawner::spawnHeight);
  t.Field("enterExitManager", &CarSpawner::enterExitManager);
  t.Field("currentCarIndex", &CarSpawner::currentCarIndex);
  t.Field("HeliCopterObj", &CarSpawner::HeliCopterObj);
  t.Field("HeliCopterBtns", &CarSpawner::HeliCopterBtns);
  t.Field("playerBtns", &CarSpawner::playerBtns);
  t.Field("playercamera", &CarSpawner::playercamera);
  t.Field("enterBtn", &CarSpawner::enterBtn);
  t.Field("AllHelis", &CarSpawner::AllHelis);
  t.Field("TruckPanels", &CarSpawner::TruckPanels);
  t.Field("heliCam", &CarSpawner::heliCam);
  t.Field("heliIndex", &CarSpawner::heliIndex);
  t.Method("SpawnCar", &CarSpawner::SpawnCar);
  t.Method("SetSelectedCar", &CarSpawner::SetSelectedCar);
  t.Method("SpawnSpecificCar", &CarSpawner::SpawnSpecificCar);
  t.Method("spawnTank", &CarSpawner::spawnTank);
  t.Method("spawnMonsterCar", &CarSpawner::spawnMonsterCar);
  t.Method("SpawnHeli", &CarSpawner::SpawnHeli);
  t.Method("Helireward", &CarSpawner::Helireward);
  t.Method("SpawnSpecificCarTaank", &CarSpawner::SpawnSpecificCarTaank);
  t.Method("EnterHeli", &CarSpawner::EnterHeli);
  t.Method("ExitHeli", &CarSpawner::ExitHeli);
}

// The else-if chain allows one car a frame. With keys 1 and 2 pressed together, index 0 wins; with
// only two cars in the list, key 3 does nothing.
void CarSpawner::Update() {
  const size_t cars = spawnableCars.size();
  int index = -1;
  if (Input::GetKeyDown("1") && cars >= 1) index = 0;
  else if (Input::GetKeyDown("2") && cars >= 2) index = 1;
  else if (Input::GetKeyDown("3") && cars >= 3) index = 2;
  if (index < 0) return;
  currentCarIndex = index;
  SpawnCar();
}

std::optional<Vector3> CarSpawner::SpawnPoint() const {
  const Transform* at = player.get();
  if (!at) {
    Debug::LogWarning("Player transform not assigned!", this);
    return std::nullopt;
  }
  // With a distance of 10 and a height of 0.5, a player at (-25, 0, -5) turned 90 degrees gets the
  // point (-15, 0.5, -5).
  return SpawnPointAhead(*at, spawnDistance, spawnHeight);
}

bool CarSpawner::IsCarIndex(int index) const {
  return index >= 0 && static_cast<size_t>(index) < spawnableCars.size();
}

void CarSpawner::SpawnCar() { PlaceCar(); }

// Every check comes before the copy is made, so a null result means the scene has not changed.
// currentCarIndex is public and can be set without SetSelectedCar, hence the range check here.
GameObject* CarSpawner::PlaceCar() {
  if (spawnableCars.empty()) {
    Debug::LogWarning("No cars assigned to spawn!", this);
    return nullptr;
  }
  const std::optional<Vector3> point = SpawnPoint();
  if (!point) return nullptr;
  const std::string index = std::to_string(currentCarIndex);
  if (!IsCarIndex(currentCarIndex)) {
    Debug::LogWarning("Car index " + index + " is outside the car list!", this);
    return nullptr;
  }
  const GameObject* original = spawnableCars[static_cast<size_t>(currentCarIndex)].get();
  if (!original) {
    Debug::LogWarning("Car at index " + index + " is null!", this);
    return nullptr;
  }
  GameObject* car = Instantiate(original, *point, player->rotation());
  PrepareCar(car);
  Debug::Log("Spawned " + original->name() + " at position " + ToString(*point), this);
  return car;
}

void CarSpawner::PrepareCar(GameObject* car) {
  if (auto* controller = car->GetComponent<CarController>()) {
    // Control is taken away first, then the parked rule is applied to that state, so a fresh car
    // stands still until someone boards it.
    controller->canControl = false;
    controller->ApplyParkedRule();
  }
  EnterExitManager* manager = enterExitManager.get();
  if (!manager) {
    Camera* main = Camera::main();
    if (VehicleCamera* follow = main ? main->GetComponent<VehicleCamera>() : nullptr) follow->SetTarget(car->transform());
  }
  // The turn is added to the player's heading about the world's vertical axis: a player facing 90
  // degrees gets a car facing between 85 and 95.
  car->transform()->Rotate(Vector3::up(), Random::Range(-kMaxTurn, kMaxTurn), Space::World);
  // A player who is already driving keeps the current car, and the new one stays parked.
  if (manager && !manager->IsPlayerInCar()) car->transform()->StartCoroutine(BoardAfterSpawn(manager, car));
}

void CarSpawner::SetSelectedCar(int carIndex) {
  // An index off the list is ignored without a warning, and the earlier choice stays.
  if (IsCarIndex(carIndex)) currentCarIndex = carIndex;
}

// The ad is requested for any index in the list, even when its entry is empty. An index off the
// list skips straight to hiding the panels and the spawner.
void CarSpawner::SpawnSpecificCar(int carIndex) {
  if (IsCarIndex(carIndex)) {
    currentCarIndex = carIndex;
    const bool placed = PlaceCar() != nullptr;
    RequestInterstitial();
    // Only a car that is there is reported.
    if (placed) SendEvent("Spawn_Car" + std::to_string(carIndex));
  }
  HideTruckPanels();
  // Hiding the spawner also stops Update, so the number keys do nothing until it is shown again.
  gameObject()->SetActive(false);
}

void CarSpawner::spawnTank() { RequestRewarded(RewardOption::Tank); }

void CarSpawner::spawnMonsterCar() { RequestRewarded(RewardOption::MonsterCar); }

Transform* CarSpawner::HeliAt(int index) const {
  Transform* found = index >= 0 && static_cast<size_t>(index) < AllHelis.size()
                         ? AllHelis[static_cast<size_t>(index)].get()
                         : nullptr;
  if (!found) Debug::LogWarning("No helicopter at index " + std::to_string(index), this);
  return found;
}

void CarSpawner::SpawnHeli(int c) {
  Transform* helicopter = HeliAt(c);
  // The point is looked up only for a helicopter that exists, so a bad index logs one warning, not
  // two.
  const std::optional<Vector3> point = helicopter ? SpawnPoint() : std::nullopt;
  if (!point) return;
  helicopter->SetPosition(*point);  // staged there, still hidden, while the ad runs
  // Set only after both checks have passed: a refused request leaves the earlier heliIndex and the
  // ad manager's Option as they were.
  heliIndex = c;
  RequestRewarded(RewardOption::Helicopter);
}

// Moves the scene's own helicopter and makes no copy, so a repeated reward brings the same one to
// the player again.
void CarSpawner::Helireward() {
  Transform* helicopter = HeliAt(heliIndex);
  // The player may have walked on during the ad.
  const std::optional<Vector3> point = helicopter ? SpawnPoint() : std::nullopt;
  if (!point) return;
  helicopter->gameObject()->SetActive(true);
  helicopter->SetPosition(*point);
  SendEvent("Spawn_Heli " + std::to_string(heliIndex));
}

// Unlike SpawnSpecificCar, this requests no interstitial and leaves the spawner visible. The event
// is sent whether or not a car was placed.
void CarSpawner::SpawnSpecificCarTaank(int carIndex) {
  if (IsCarIndex(carIndex)) {
    currentCarIndex = carIndex;
    SpawnCar();
  }
  HideTruckPanels();
  SendEvent("Spawn_Tank");
}

void CarSpawner::HideTruckPanels() {
  for (const Ref<GameObject>& panel : TruckPanels) SetShown(panel, false);
}

// The null check comes before any change, so a failed entry leaves the player, the buttons and the
// cameras alone.
void CarSpawner::EnterHeli() {
  HelicopterController* helicopter = heli.get();
  if (!helicopter) {
    Debug::LogWarning("No helicopter to enter", this);
    return;
  }
  if (FollowTargetCamera* camera = heliCam.get()) camera->Target = helicopter->transform();
  if (Transform* p = player.get()) p->gameObject()->SetActive(false);
  SetShown(playerBtns, false);
  SetShown(enterBtn, false);
  SetShown(HeliCopterBtns, true);
  SetShown(playercamera, false);
  SetShown(HeliCopterObj, true);
  helicopter->IsPlayerIn = true;
}

// The controls and camera are restored before the helicopter is looked at, so the player gets them
// back even when heli is null. heli itself is kept, which lets the player enter again.
void CarSpawner::ExitHeli() {
  SetShown(playerBtns, true);
  SetShown(enterBtn, true);
  SetShown(HeliCopterBtns, false);
  SetShown(playercamera, true);
  SetShown(HeliCopterObj, false);
  HelicopterController* helicopter = heli.get();
  if (Transform* p = player.get()) {
    // Only the position changes, and it does so while the player is still hidden. A helicopter at
    // (-30, 0, 10) turned 90 degrees over flat ground puts the player at (-29, 1.5, 8).
    p->SetPosition(helicopter ? ExitPointBeside(*helicopter->transform()) : p->position());
    p->gameObject()->SetActive(true);
  }
  if (helicopter) helicopter->IsPlayerIn = false;
  else Debug::LogWarning("No helicopter to leave: the player gets out where it stands", this);
}

}  // namespace game
