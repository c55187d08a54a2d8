#pragma once
// Assets found by name while the game runs: those of the game's own
// resources, listed by kind in content/resources.json
//   {"fonts": ["InterDisplay-SemiBold"]}
// and the engine's built-in ones (the font "Arial.ttf"). Headless runs draw
// nothing, so an asset is its name; what matters is whether it is there.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include "platform/engine/asset.h"
#include "platform/engine/world.h"

namespace engine {

// Which list of content/resources.json holds a kind of asset, and the
// engine's built-in assets of that kind.
template <class Kind>
struct ResourceKind;
template <>
struct ResourceKind<FontKind> {
  static constexpr const char* kList = "fonts";
  static constexpr const char* kNoun = "font";
  static constexpr const char* kBuiltin[] = {"Arial.ttf"};
};

// The game's resource list, read once per content folder. A missing file
// means no resources; a malformed one is reported once and counts as empty.
class ResourceIndex final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {}; }
  static int Order() { return 0; }
  void Run(FrameSlot) override {}

  bool Contains(std::string_view list, std::string_view name);

 private:
  void Read(const std::string& path);
  std::string path_;  // the file read; none yet when empty
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> lists_;
};

namespace Resources {

void ReportMissingBuiltin(std::string_view noun, std::string_view name);

// The game's resource `name` of this kind; empty when there is none.
template <class Kind>
AssetRef<Kind> Load(std::string_view name) {
  if (!World::Get().System<ResourceIndex>().Contains(ResourceKind<Kind>::kList, name)) return {};
  return AssetRef<Kind>(std::string(name));
}

// The engine's built-in asset `name`; empty, with an error, when the engine
// has no such asset.
template <class Kind>
AssetRef<Kind> GetBuiltinResource(std::string_view name) {
  for (const char* builtin : ResourceKind<Kind>::kBuiltin) {
    if (name == builtin) return AssetRef<Kind>(std::string(name));
  }
  ReportMissingBuiltin(ResourceKind<Kind>::kNoun, name);
  return {};
}

}  // namespace Resources
}  // namespace engine
