/*
 * Keeps one DeviceValues, built on first use, and resets it by assigning a default-constructed
 * one.
 */
#include "platform/device/device_state.h"

#include "platform/device/device_values.h"

namespace engine {

namespace detail {
DeviceValues& Device() {
  static DeviceValues values;
  return values;
}
}  // namespace detail

void DeviceState::Reset() { detail::Device() = {}; }

}  // namespace engine
