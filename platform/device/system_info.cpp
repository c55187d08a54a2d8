/*
 * Reports memory size and device model from the first source that has an answer: a value set in
 * code, then a setting, then a fallback. For memory the fallback is the figure in /proc/meminfo,
 * kept after the first read.
 */
#include "platform/device/system_info.h"

#include <fstream>
#include <sstream>
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/device/device_values.h"

namespace engine::SystemInfo {

namespace {
constexpr int kFallbackMemoryMb = 4096;

// MemTotal from /proc/meminfo, read once: it does not change while we run.
int MachineMemoryMb() {
  static const int mb = [] {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string key;
      long long kb = 0;
      // The figure is in kilobytes: "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000. Other
      // lines fail the key test and are passed over.
      if (fields >> key >> kb && key == "MemTotal:" && kb > 0) return static_cast<int>(kb / 1024);
    }
    Log::Warning("SystemInfo: cannot read MemTotal from /proc/meminfo; assuming " +
                 std::to_string(kFallbackMemoryMb) + " MB");
    return kFallbackMemoryMb;
  }();
  return mb;
}

int SettingMemoryMb() {
  const std::optional<std::string> text = Settings::Find("device.memory_mb");
  if (!text || text->empty()) return 0;  // unset: the machine's own memory
  try {
    size_t used = 0;
    const int mb = std::stoi(*text, &used);
    // stoi stops at the first character that is no digit, so "2048MB" parses as 2048 with 4 of 6
    // characters used and is refused. Text without a number, or too large for an int, throws and
    // ends in the same warning.
    if (used == text->size() && mb > 0) return mb;
  } catch (const std::exception&) {
  }
  static std::string reported;
  if (reported != *text) {
    reported = *text;
    Log::Warning("setting device.memory_mb is '" + *text + "'; expected a positive whole number of megabytes");
  }
  return 0;
}
}  // namespace

int systemMemorySize() {
  if (detail::Device().memoryMb) return *detail::Device().memoryMb;
  // Zero means no usable setting, which cannot clash with a real size because accepted ones are
  // positive.
  if (const int mb = SettingMemoryMb()) return mb;
  return MachineMemoryMb();
}

void SetSystemMemorySize(int megabytes) {
  if (megabytes <= 0) {
    Log::Error("SystemInfo.SetSystemMemorySize: " + std::to_string(megabytes) + " MB is not a memory size");
    return;
  }
  detail::Device().memoryMb = megabytes;
}

std::string deviceModel() {
  if (detail::Device().deviceModel) return *detail::Device().deviceModel;
  return Settings::GetString("device.model", "Headless PC");
}

void SetDeviceModel(std::string model) { detail::Device().deviceModel = std::move(model); }

}  // namespace engine::SystemInfo
