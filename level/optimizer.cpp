/*
 * Reads the device's memory once at Start and then either starts a delayed switch-on or destroys
 * the costly objects.
 */
#include "level/optimizer.h"

#include <string>
#include "platform/device/system_info.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace game {

namespace {
constexpr int kMostMemoryOfALowDevice = 3999;  // MB
constexpr double kTrafficDelaySeconds = 5;
}  // namespace

void Optimizer::Start() {
  const int memory = SystemInfo::systemMemorySize();
  Debug::Log("Total System RAM: " + std::to_string(memory) + " MB", this);
  // At 3999 MB the objects are still destroyed; 4000 MB is the first size that keeps them.
  if (memory > kMostMemoryOfALowDevice) {
    StartCoroutine(SwitchTrafficOnLater());
    return;
  }
  Destroy(Traffic);
  for (const Ref<GameObject>& detail : highObjects) Destroy(detail);
}

Routine Optimizer::SwitchTrafficOnLater() {
  co_await WaitForSeconds(kTrafficDelaySeconds);
  // Fetched after the wait, because the object may have gone in the meantime.
  if (GameObject* traffic = Traffic.get()) traffic->SetActive(true);
}

}  // namespace game
