/*
 * Builds an avatar definition from a JSON document through ContentReader, which throws at the
 * first fault, so in a returned definition each listed bone has a known name and a non-empty path.
 */
#include "platform/animation/avatar_definition.h"

#include "platform/animation/content_reader.h"

namespace engine {

AvatarDef ReadAvatar(const Value& doc, const std::string& file) {
  ContentReader r(file);
  r.Object(doc, {"humanoid", "bones"});
  AvatarDef d;
  d.humanoid = r.Bool(doc, "humanoid", true);
  const Value* bones = doc.Find("bones");
  if (!bones) return d;
  ContentReader::Scope s(r, "bones");
  if (!bones->IsObject()) r.Fail("expected an object of bone name to object path");
  for (const auto& [name, path] : bones->AsObject()) {
    // Puts the bone's name into the place of a fault: an empty path for Hips is reported at
    // "bones.Hips".
    ContentReader::Scope at(r, name);
    const std::optional<HumanBodyBones> bone = HumanBoneByName(name);
    if (!bone) r.Fail("unknown bone '" + name + "'");
    if (!path.IsString() || path.AsString().empty()) r.Fail("expected the path of an object");
    d.bonePaths[static_cast<int>(*bone)] = path.AsString();
  }
  return d;
}

}  // namespace engine
