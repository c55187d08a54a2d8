/*
 * Picks the events file from the settings and appends each event to it as one line, creating
 * folders as needed. Problems are logged and never reach the caller. These methods take no lock;
 * LogEvent calls Append under the SDK state's mutex, which also covers the warning flags.
 */
#include "platform/analytics_sdk/event_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/files.h"
#include "platform/core/line_file.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace engine::detail {
namespace {

constexpr const char* kSetting = "analytics.events_file";
constexpr const char* kDefaultName = "analytics_events.jsonl";

}  // namespace

// The setting is read again for each event, so a new name takes effect with the next one.
std::string EventFile::Path() {
  const std::string name = Settings::GetString(kSetting, kDefaultName);
  if (name.empty()) return {};
  std::string why;
  if (std::optional<std::string> path = DataFolder::FileNamed(name, &why)) return *path;
  // A setting must not send the game's writes anywhere on the disk.
  if (refusedName_ != name) {
    refusedName_ = name;
    Log::Warning("Analytics SDK: setting " + std::string(kSetting) + " is '" + name + "': " + why + "; writing " +
                 kDefaultName + " in the data folder instead");
  }
  return DataFolder::File(kDefaultName);
}

void EventFile::Append(const AnalyticsEvent& event) {
  const std::string path = Path();
  if (path.empty()) return;
  std::string error;
  size_t torn = 0;
  std::error_code ec;
  // Each step needs the one before it, and the first failure supplies the error text.
  if (!DataFolder::Ensure()) {
    error = "cannot create the data folder " + DataFolder::Path();
  } else if (std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec); ec) {
    error = "cannot create the folder of " + path + ": " + ec.message();
  } else if (AppendWholeLine(path, EventJsonLine(event), &error, &torn)) {
    if (torn > 0) {
      Log::Warning("Analytics SDK: " + path + " ended in a torn line (" + std::to_string(torn) +
                   " bytes, from a write that did not finish); cut it off");
    }
    return;
  }
  // Only the warning is limited to once; later events still try to write.
  if (!warned_) Log::Warning("Analytics SDK: events are not written to a file: " + error);
  warned_ = true;
}

}  // namespace engine::detail
