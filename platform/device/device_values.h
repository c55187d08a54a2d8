#pragma once
// Internal: the state behind Application, SystemInfo and Screen, in one
// place so that DeviceState::Reset reaches all of it. Main thread only.
#include <optional>
#include <string>
#include <vector>
#include "platform/device/application.h"
#include "platform/device/screen.h"

namespace engine::detail {

struct DeviceValues {
  std::optional<bool> debugBuild;
  bool quitRequested = false;
  bool inBackground = false;
  std::vector<std::string> openedUrls;
  std::optional<NetworkReachability> reachability;
  std::optional<int> memoryMb;
  std::optional<std::string> deviceModel;
  int width = 1920;
  int height = 1080;
  int sleepTimeout = Screen::kSystemSetting;
};

DeviceValues& Device();

}  // namespace engine::detail
