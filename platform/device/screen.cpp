/*
 * Reads and writes the screen fields of the shared device state, which DeviceState::Reset
 * restores.
 */
#include "platform/device/screen.h"

#include <string>
#include "platform/core/log.h"
#include "platform/device/device_values.h"

namespace engine::Screen {

using detail::Device;

int width() { return Device().width; }
int height() { return Device().height; }

void SetResolution(int w, int h) {
  // Tested before either field is written, so 1280 x 0 leaves both old values in place.
  if (w <= 0 || h <= 0) {
    Log::Error("Screen.SetResolution: " + std::to_string(w) + " x " + std::to_string(h) + " is not a resolution");
    return;
  }
  Device().width = w;
  Device().height = h;
}

int sleepTimeout() { return Device().sleepTimeout; }
void SetSleepTimeout(int timeout) { Device().sleepTimeout = timeout; }

}  // namespace engine::Screen
