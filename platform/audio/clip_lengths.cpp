/*
 * Answers length lookups from a table that is read from audio.json on first use and cached until
 * the content path changes or Reload drops it. Bad entries are logged and left out, so their clips
 * get the default length.
 */
#include "platform/audio/clip_lengths.h"

#include <cmath>
#include <map>
#include <optional>
#include "platform/core/content_file.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/number_fit.h"

namespace engine::ClipLengths {

namespace {

struct Table {
  std::string path;  // the file it was read from; a new content folder means a new read
  std::map<std::string, float, std::less<>> seconds;
};

std::optional<Table>& Cache() {
  static std::optional<Table> table;
  return table;
}

Table Read(const std::string& path) {
  Table t{path, {}};
  const std::optional<Value> root = ReadContentTable(path, "audio");
  // The empty table is cached like a full one, so a failed read is not repeated at each lookup.
  if (!root) return t;
  const Value* clips = root->Find("clips");
  if (!clips || !clips->IsObject()) {
    Log::Error("audio: " + path + " needs a \"clips\" object of clip name to seconds");
    return t;
  }
  for (const auto& [name, value] : clips->AsObject()) {
    const double s = value.IsNumber() ? value.AsDouble() : -1;
    // The negated test also refuses NaN; a value that is not a number arrives here as -1 and fails
    // the same way.
    if (!(s >= 0) || !FitsIn<float>(s)) {
      Log::Error("audio: " + path + ": clip '" + name + "' needs a length in seconds (0 or more)");
      continue;
    }
    t.seconds[name] = static_cast<float>(s);
  }
  return t;
}

}  // namespace

float Of(const AudioClip& clip) {
  const std::string path = ContentFolder::File("audio.json");
  auto& cache = Cache();
  if (!cache || cache->path != path) cache = Read(path);
  auto it = cache->seconds.find(clip.name());
  return it == cache->seconds.end() ? kDefaultSeconds : it->second;
}

void Reload() { Cache().reset(); }

}  // namespace engine::ClipLengths
