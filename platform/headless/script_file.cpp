#include <string>

#include "platform/core/files.h"
#include "platform/headless/script.h"

namespace engine {

Script ReadScriptFile(const std::string& path) {
  std::string why;
  std::optional<std::string> text = ReadFile(path, &why, kMaxScriptBytes);
  if (!text) throw ScriptError("cannot read the script " + path + ": " + why);
  if (text->find('\0') != std::string::npos) {
    throw ScriptError("the script " + path + " is not a text file (it holds NUL bytes)");
  }
  // Editors on some systems start UTF-8 text with a byte-order mark.
  if (text->starts_with("\xef\xbb\xbf")) text->erase(0, 3);
  return ParseScript(*text, path);
}

}  // namespace engine
