#pragma once
// The render assets of a world: the texture sizes and material assets of
// content/render.json, and the materials made in code.
//
//   {"textures": {"crosshair": [64, 64]},
//    "materials": {"BulletHole": {"shader": "Standard", "color": [0.1, 0.1, 0.1, 1],
//                                 "mainTexture": "bullet_hole"}}}
//
// Both tables are optional. A name the file does not list still works (a
// warning, once per name): a texture is kDefaultTextureSize square, a
// material is a white "Standard" one. A broken entry is logged and skipped.
// One per world (World::System), so a fresh world starts with no materials.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "platform/core/value.h"
#include "platform/engine/world.h"
#include "platform/render/material.h"
#include "platform/render/texture2d.h"

namespace engine {

class RenderAssets final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {}; }
  static int Order() { return 0; }
  void Run(FrameSlot) override {}

  static constexpr int kDefaultTextureSize = 64;
  static constexpr const char* kDefaultMaterialName = "Default-Material";

  Texture2D Texture(const std::string& name);
  // The material named by `key`: an asset (made on first use, then shared),
  // or one made in code in this world.
  MaterialPtr FindMaterial(const std::string& key);
  // What primitives are made with: a white "Standard" material, shared.
  MaterialPtr DefaultMaterial() { return FindMaterial(kDefaultMaterialName); }
  // A blank material with a key of its own (Material::Create, CopyOf).
  MaterialPtr NewMaterial();

 private:
  struct MaterialEntry {
    std::string shader = "Standard";
    Color color = Color::white();
    std::string mainTexture;
  };
  void LoadTables();
  void ReadTextures(const Value& textures);
  void ReadMaterials(const Value& materials);
  MaterialPtr MakeAsset(const std::string& name);
  void WarnOnce(const std::string& what);

  std::string path_;  // the file the tables were read from; a new content folder reads again
  bool loaded_ = false;
  std::map<std::string, Texture2D, std::less<>> textures_;
  std::map<std::string, MaterialEntry, std::less<>> materialTable_;
  std::map<std::string, MaterialPtr, std::less<>> assets_;
  std::map<std::string, std::weak_ptr<Material>, std::less<>> madeInCode_;
  uint64_t nextKey_ = 1;
  std::set<std::string> warned_;
};

}  // namespace engine
