/*
 * Answers whether a name stands in one of the lists of the content folder's resources.json. The
 * file is read at the first question and again only when the folder's path has changed. Faults are
 * logged, and whatever could not be used counts as absent.
 */
#include "platform/resources/resources.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace engine {

bool ResourceIndex::Contains(std::string_view list, std::string_view name) {
  const std::string path = ContentFolder::File("resources.json");
  if (path != path_) Read(path);
  const auto it = lists_.find(list);
  return it != lists_.end() && it->second.find(name) != it->second.end();
}

void ResourceIndex::Read(const std::string& path) {
  // Remembered before anything can fail, so a missing or broken file is tried once and not again
  // at every lookup.
  path_ = path;
  lists_.clear();
  if (!FileExists(path)) return;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log::Error("resources: cannot read " + path + "; no resource can be loaded");
    return;
  }
  Value root;
  try {
    root = ParseJson(*text);
  } catch (const JsonError& e) {
    Log::Error("resources: cannot parse " + path + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) +
               ": " + e.what() + "; no resource can be loaded");
    return;
  }
  if (!root.IsObject()) {
    Log::Error("resources: " + path + " needs an object of lists of names, as {\"fonts\": [\"Name\"]}");
    return;
  }
  for (const auto& [list, names] : root.AsObject()) {
    if (!names.IsArray()) {
      Log::Error("resources: " + path + ": \"" + list + "\" needs a list of names");
      // A bad list costs only itself, as does a bad entry below; the others are still taken in.
      continue;
    }
    for (size_t i = 0; i < names.AsArray().size(); ++i) {
      const Value& n = names[i];
      if (n.IsString() && !n.AsString().empty()) {
        // The set drops repeated names. A list without a usable name gets no entry here, which
        // Contains answers like an unknown list.
        lists_[list].insert(n.AsString());
      } else {
        Log::Error("resources: " + path + ": " + list + "[" + std::to_string(i) + "] needs to be a name");
      }
    }
  }
}

namespace Resources {

void ReportMissingBuiltin(std::string_view noun, std::string_view name) {
  Log::Error("resources: the engine has no built-in " + std::string(noun) + " '" + std::string(name) + "'");
}

}  // namespace Resources
}  // namespace engine
