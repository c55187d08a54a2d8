#pragma once
// What the device is. Values set here win over the settings, which win over
// what this machine reports.
#include <string>

namespace engine::SystemInfo {

// Megabytes: setting "device.memory_mb", else this machine's total memory.
int systemMemorySize();
void SetSystemMemorySize(int megabytes);
// Setting "device.model", else "Headless PC".
std::string deviceModel();
void SetDeviceModel(std::string model);

}  // namespace engine::SystemInfo
