#pragma once
// Thread-safe engine log: info, warning and error lines with an optional
// context (the name of the object the line is about). Lines go to stderr
// (from the chosen level up) and to every active LogCapture.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  // empty when the line has no context object
};

namespace Log {
void Write(LogLevel level, std::string message, std::string context = {});
inline void Info(std::string message, std::string context = {}) { Write(LogLevel::Info, std::move(message), std::move(context)); }
inline void Warning(std::string message, std::string context = {}) { Write(LogLevel::Warning, std::move(message), std::move(context)); }
inline void Error(std::string message, std::string context = {}) { Write(LogLevel::Error, std::move(message), std::move(context)); }

void SetStderrLevel(LogLevel minimum);  // LogLevel::None silences stderr
LogLevel StderrLevel();
// Parses "info", "warning", "error" or "none"; false for anything else.
bool ParseLevel(std::string_view text, LogLevel& out);
const char* LevelName(LogLevel level);
}  // namespace Log

// Records every line written while it lives; several may be active at once.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Messages() const;
  // True when some line's message contains `text` (at `level`, if given).
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(std::string_view text) const;
  // Index of the first line containing `text` at or after `from`, or -1.
  int IndexOf(std::string_view text, int from = 0) const;
  void Clear();

  void Append(const LogEntry& entry);  // called by the log

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
