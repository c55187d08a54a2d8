/*
 * Makes and copies materials through the world's RenderAssets, which gives each one its key, and
 * turns a material reference into that key and back for scene data. SetShader never stores null,
 * because shader() dereferences the pointer.
 */
#include "platform/render/material.h"

#include "platform/core/log.h"
#include "platform/engine/world.h"
#include "platform/render/render_assets.h"

namespace engine {

MaterialPtr Material::Create(const Shader* shader) {
  MaterialPtr m = World::Get().System<RenderAssets>().NewMaterial();
  m->SetShader(shader);
  if (shader) m->name = shader->name();
  return m;
}

// The key is not copied: the copy keeps the one NewMaterial gave it, so scene data that names the
// copy does not lead to the original.
MaterialPtr Material::CopyOf(const Material& original) {
  MaterialPtr m = World::Get().System<RenderAssets>().NewMaterial();
  m->name = original.name;
  m->color = original.color;
  m->mainTexture = original.mainTexture;
  m->shader_ = original.shader_;
  return m;
}

void Material::SetShader(const Shader* shader) {
  if (!shader) Log::Error("a material needs a shader; it is drawn with " + Shader::Error().name(), name);
  shader_ = shader ? shader : &Shader::Error();
}

void Codec<MaterialPtr>::Read(MaterialPtr& out, const Value& v, FieldReader& r) {
  if (v.IsNull()) {
    out.reset();
    return;
  }
  if (!v.IsString() || v.AsString().empty()) r.Fail("expected a material name");
  out = World::Get().System<RenderAssets>().FindMaterial(v.AsString());
}

Value Codec<MaterialPtr>::Write(const MaterialPtr& m, FieldWriter&) { return m ? Value(m->key()) : Value(); }

}  // namespace engine
