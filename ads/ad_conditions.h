#pragma once
// What the ad managers' log lines and tests of the device share.
#include "platform/device/application.h"

namespace game {

// A flag as the managers' log lines write it.
inline const char* FlagText(bool value) { return value ? "True" : "False"; }

inline bool DeviceOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace game
