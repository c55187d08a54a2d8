/*
 * Sends each log entry to stderr, if its level passes the threshold, and to every registered
 * capture, whatever its level. All of this goes through one process-wide state, whose mutex guards
 * both the output and the list of captures. A capture registers itself on construction and
 * unregisters on destruction, keeping its own copy of the entries under a second mutex. Write
 * takes the state mutex first and the capture's second, so code holding a capture's mutex must not
 * log.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/core/ascii.h"

namespace engine {
namespace {

// One lock orders every line across stderr and all captures, so SDK worker
// threads and the main thread never interleave half-lines.
struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  // Atomic because Write reads it before taking the mutex.
  std::atomic<LogLevel> stderr_level{LogLevel::Info};
};

LogState& State() {
  // Never destroyed: threads and static destructors may still log at exit.
  static LogState* state = new LogState;
  return *state;
}

std::string FormatLine(const LogEntry& entry) {
  std::string line;
  // The 24 covers the fixed text: brackets, spaces, context label and newline take 16 characters
  // and the longest level name 7, 23 in all.
  line.reserve(entry.message.size() + entry.context.size() + 24);
  line += '[';
  line += Log::LevelName(entry.level);
  line += "] ";
  line += entry.message;
  if (!entry.context.empty()) {
    line += " (context: ";
    line += entry.context;
    line += ')';
  }
  line += '\n';
  return line;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string message, std::string context) {
  LogEntry entry{level, std::move(message), std::move(context)};
  LogState& state = State();
  const LogLevel minimum = state.stderr_level.load(std::memory_order_relaxed);
  // None is the highest value, so without the first test an entry at that level would pass any
  // threshold. With a minimum of Warning (1), Info (0) is dropped and Error (2) is printed.
  const bool to_stderr = level != LogLevel::None && minimum != LogLevel::None && level >= minimum;
  std::string line = to_stderr ? FormatLine(entry) : std::string();

  std::lock_guard<std::mutex> lock(state.mutex);
  if (to_stderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  for (LogCapture* capture : state.captures) capture->Append(entry);
}

void SetStderrLevel(LogLevel minimum) { State().stderr_level.store(minimum); }

LogLevel StderrLevel() { return State().stderr_level.load(); }

// `out` keeps its old value when nothing matches.
bool ParseLevel(std::string_view text, LogLevel& out) {
  for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None}) {
    if (EqualsIgnoreCase(text, LevelName(level))) {
      out = level;
      return true;
    }
  }
  return false;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::None: return "none";
  }
  return "unknown";
}

}  // namespace Log

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.captures.push_back(this);
}

// Waits for a Write in progress, so no thread can still be appending to this capture once it is
// unregistered.
LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  std::erase(state.captures, this);
}

void LogCapture::Append(const LogEntry& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> messages;
  messages.reserve(entries_.size());
  for (const LogEntry& entry : entries_) messages.push_back(entry.message);
  return messages;
}

// Takes no lock here: IndexOf locks `mutex_`, which is not recursive.
bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(text) != std::string::npos;
  });
}

// Counts entries, not occurrences: a message holding `text` twice adds one.
size_t LogCapture::Count(std::string_view text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.message.find(text) != std::string::npos;
  }));
}

// A negative `from` starts at 0, and one past the end gives -1. Indexes hold only until Clear.
int LogCapture::IndexOf(std::string_view text, int from) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < entries_.size(); ++i) {
    if (entries_[i].message.find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

}  // namespace engine
