#include "platform/analytics_sdk/event_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace engine::detail {
namespace {

// One write of a whole line with O_APPEND: a reader sees whole lines only,
// and lines already written are never rewritten.
bool AppendLine(const std::string& path, const std::string& line, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  const ssize_t written = ::write(fd, line.data(), line.size());
  const int writeErr = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    error = "cannot write " + path + ": " + (written < 0 ? std::strerror(writeErr) : "short write");
    return false;
  }
  return true;
}

}  // namespace

void EventFile::Append(const AnalyticsEvent& event) {
  const std::string name = Settings::GetString("analytics.events_file", "analytics_events.jsonl");
  if (name.empty()) return;
  const bool absolute = name.front() == '/';
  std::string error;
  if (!absolute && !DataFolder::Ensure()) {
    error = "cannot create the data folder " + DataFolder::Path();
  } else if (AppendLine(absolute ? name : DataFolder::File(name), EventJsonLine(event) + "\n", error)) {
    return;
  }
  if (!warned_) Log::Warning("Analytics SDK: events are not written to a file: " + error);
  warned_ = true;
}

}  // namespace engine::detail
