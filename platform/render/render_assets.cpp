/*
 * Serves textures and materials by name from tables read on first need, and keeps an index of the
 * materials made in code. FindMaterial splits keys on a leading '#': those belong to materials
 * made in code, held weakly, and the rest are assets, built once from their table row and then
 * held for good. Names that are not found get a default and a warning.
 */
#include "platform/render/render_assets.h"

#include <algorithm>
#include <cmath>
#include "platform/core/content_file.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/number_fit.h"

namespace engine {

namespace {
constexpr const char* kWho = "render";
constexpr int kMaxSide = 16384;

// A whole number of pixels from 1 to kMaxSide, or 0.
int Side(const Value& v) {
  if (!v.IsNumber()) return 0;
  const double d = v.AsDouble();
  if (!(d >= 1 && d <= kMaxSide) || d != std::floor(d)) return 0;
  return static_cast<int>(d);
}

// Alpha is 1 when only three numbers are given. `out` is written only on success.
bool ReadColor(const Value& v, Color& out) {
  if (!v.IsArray() || v.Size() < 3 || v.Size() > 4) return false;
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber() || !FitsIn<float>(v[i].AsDouble())) return false;
    parts[i] = static_cast<float>(v[i].AsDouble());
  }
  out = Color(parts[0], parts[1], parts[2], parts[3]);
  return true;
}
}  // namespace

// Each lookup that needs the tables calls this, and it returns at once while the path is the same.
// loaded_ and path_ are set before the read, so a missing or broken file is not read again on
// every lookup.
void RenderAssets::LoadTables() {
  const std::string path = ContentFolder::File("render.json");
  if (loaded_ && path == path_) return;
  loaded_ = true;
  path_ = path;
  textures_.clear();
  materialTable_.clear();
  const std::optional<Value> root = ReadContentTable(path, kWho);
  if (!root) return;
  if (!root->IsObject()) {
    Log::Error(std::string(kWho) + ": " + path + " must hold an object with \"textures\" and \"materials\"");
    return;
  }
  if (const Value* t = root->Find("textures")) ReadTextures(*t);
  if (const Value* m = root->Find("materials")) ReadMaterials(*m);
}

void RenderAssets::ReadTextures(const Value& textures) {
  if (!textures.IsObject()) {
    Log::Error(std::string(kWho) + ": " + path_ + ": \"textures\" is an object of name to [width, height]");
    return;
  }
  for (const auto& [name, size] : textures.AsObject()) {
    // A wrong shape gives 0 just as a bad number does, so [64, 32.5] and [64] are both refused
    // below.
    const int w = size.IsArray() && size.Size() == 2 ? Side(size[0]) : 0;
    const int h = size.IsArray() && size.Size() == 2 ? Side(size[1]) : 0;
    if (w == 0 || h == 0) {
      Log::Error(std::string(kWho) + ": " + path_ + ": texture '" + name + "' needs [width, height], 1 to " +
                 std::to_string(kMaxSide) + " pixels each");
      continue;
    }
    textures_[name] = Texture2D::Named(name, w, h);
  }
}

void RenderAssets::ReadMaterials(const Value& materials) {
  if (!materials.IsObject()) {
    Log::Error(std::string(kWho) + ": " + path_ + ": \"materials\" is an object of name to material");
    return;
  }
  for (const auto& [name, desc] : materials.AsObject()) {
    auto bad = [&](const std::string& why) {
      Log::Error(std::string(kWho) + ": " + path_ + ": material '" + name + "': " + why);
    };
    // The '#' is reserved: FindMaterial would look such a name up among the materials made in code
    // and never reach this table.
    if (name.empty() || name.front() == '#') {
      bad("a material name is not empty and does not start with '#'");
      continue;
    }
    if (!desc.IsObject()) {
      bad("expected {\"shader\", \"color\", \"mainTexture\"}");
      continue;
    }
    // Filled in step by step and stored only at the end, so an entry with one bad part is left out
    // whole.
    MaterialEntry e;
    const Value* shader = desc.Find("shader");
    const Value* color = desc.Find("color");
    const Value* texture = desc.Find("mainTexture");
    // Checking the name here means MakeAsset can look up the shader of a table row without a test
    // of its own.
    if (shader && (!shader->IsString() || !Shader::Find(shader->AsString()))) {
      bad("no shader is named " + (shader->IsString() ? "'" + shader->AsString() + "'" : DumpJson(*shader)));
      continue;
    }
    if (color && !ReadColor(*color, e.color)) {
      bad("the colour is [r, g, b] or [r, g, b, a] in numbers a float holds");
      continue;
    }
    if (texture && !texture->IsString()) {
      bad("the main texture is a texture name");
      continue;
    }
    // A field left out keeps its MaterialEntry default. The texture name is not checked against
    // the texture table; an unlisted one is warned about when the material is made.
    if (shader) e.shader = shader->AsString();
    if (texture) e.mainTexture = texture->AsString();
    materialTable_[name] = std::move(e);
  }
}

Texture2D RenderAssets::Texture(const std::string& name) {
  LoadTables();
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  // The default is not added to textures_, so a later call comes through here again and only the
  // warning is held back.
  WarnOnce("texture '" + name + "' is not listed in " + path_ + "; it is " + std::to_string(kDefaultTextureSize) +
           " x " + std::to_string(kDefaultTextureSize));
  return Texture2D::Named(name, kDefaultTextureSize, kDefaultTextureSize);
}

MaterialPtr RenderAssets::FindMaterial(const std::string& key) {
  if (!key.empty() && key.front() == '#') {
    auto it = madeInCode_.find(key);
    // A key can be absent, or present with its material already released; lock gives null for the
    // latter, and both end in the substitute below.
    if (MaterialPtr m = it == madeInCode_.end() ? nullptr : it->second.lock()) return m;
    WarnOnce("material " + key + " was made in code and is gone; a white Standard material stands in");
    // The substitute has a new key and is not filed under the old one, so each lookup of a lost
    // key makes another.
    MaterialPtr standIn = NewMaterial();
    standIn->shader_ = Shader::Find("Standard");
    return standIn;
  }
  auto it = assets_.find(key);
  if (it != assets_.end()) return it->second;
  return MakeAsset(key);
}

MaterialPtr RenderAssets::MakeAsset(const std::string& name) {
  LoadTables();
  // Material's constructor is private, which std::make_shared cannot reach; this class can, as a
  // friend.
  MaterialPtr m(new Material());
  m->name = name;
  m->key_ = name;
  auto row = materialTable_.find(name);
  if (row != materialTable_.end()) {
    m->shader_ = Shader::Find(row->second.shader);
    m->color = row->second.color;
    if (!row->second.mainTexture.empty()) m->mainTexture = Texture(row->second.mainTexture);
  } else {
    m->shader_ = Shader::Find("Standard");
    // The default material works without a row in the file, so it alone brings no warning.
    if (name != kDefaultMaterialName)
      WarnOnce("material '" + name + "' is not listed in " + path_ + "; it is a white Standard material");
  }
  assets_[name] = m;
  return m;
}

// Keys count up from #1 and are not reused, so an old key cannot come to mean a newer material.
// The sweep runs only when the next key is a multiple of 64 and the index has at least 64 entries,
// which spreads its cost over many calls.
MaterialPtr RenderAssets::NewMaterial() {
  // Materials made in code are dropped from the index once nothing holds them.
  if (madeInCode_.size() >= 64 && (nextKey_ & 63) == 0)
    std::erase_if(madeInCode_, [](const auto& entry) { return entry.second.expired(); });
  MaterialPtr m(new Material());
  m->key_ = "#" + std::to_string(nextKey_++);
  // Stored as a weak pointer, so the index does not keep the material alive; the caller's pointer
  // does.
  madeInCode_[m->key_] = m;
  return m;
}

// The whole text is what is remembered, so a message that includes path_ appears again after a
// change of content folder.
void RenderAssets::WarnOnce(const std::string& what) {
  if (!warned_.insert(what).second) return;
  Log::Warning(std::string(kWho) + ": " + what);
}

}  // namespace engine
