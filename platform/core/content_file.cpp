/*
 * Turns a JSON file into a Value, folding a missing, unreadable or malformed file into nullopt.
 */
#include "platform/core/content_file.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace engine {

std::optional<Value> ReadContentTable(const std::string& path, const std::string& who) {
  // FileExists accepts only regular files, so a folder at this path also counts as missing,
  // without a log line.
  if (!FileExists(path)) return std::nullopt;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log::Error(who + ": cannot read " + path);
    return std::nullopt;
  }
  try {
    return ParseJson(*text);
  } catch (const JsonError& e) {
    Log::Error(who + ": cannot parse " + path + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) +
               ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
