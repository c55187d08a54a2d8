#pragma once
// Assets that headless runs know only by name: audio clips, sprites,
// animation avatars, fonts, meshes. The kind is the tag type. (Materials and
// textures carry more than a name: platform/render.)
#include <string>
#include <utility>

namespace engine {

template <class Kind>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  explicit operator bool() const { return !name_.empty(); }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;

 private:
  std::string name_;
};

struct AudioClipKind {};
struct SpriteKind {};
struct AvatarKind {};
struct FontKind {};
struct MeshKind {};
using AudioClip = AssetRef<AudioClipKind>;
using Sprite = AssetRef<SpriteKind>;
using Avatar = AssetRef<AvatarKind>;
using Font = AssetRef<FontKind>;
using Mesh = AssetRef<MeshKind>;

}  // namespace engine
