#pragma once
// A material: the shader a renderer draws with, its colour and its main
// texture. Materials are shared: every renderer that names a material asset
// holds the one object, so a change shows on all of them (a renderer's own
// copy is Renderer::material()). Held by shared pointer; they are assets,
// not scene objects.
#include <memory>
#include <string>
#include "platform/core/math.h"
#include "platform/engine/field_codec.h"
#include "platform/render/shader.h"
#include "platform/render/texture2d.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  // A new material made in code. Without a shader (Shader::Find found none)
  // it is logged and drawn with the error shader.
  static MaterialPtr Create(const Shader* shader);
  // A copy with its own colour and texture.
  static MaterialPtr CopyOf(const Material& original);

  std::string name;
  Color color = Color::white();
  Texture2D mainTexture;

  const Shader& shader() const { return *shader_; }
  // A missing shader is logged and replaced by the error shader.
  void SetShader(const Shader* shader);
  // How scene data and copies name this material: the asset's name, or a
  // key of its own for one made in code.
  const std::string& key() const { return key_; }

 private:
  friend class RenderAssets;
  Material() = default;
  const Shader* shader_ = &Shader::Error();
  std::string key_;
};

// Scene data names a material asset; null is none.
template <>
struct Codec<MaterialPtr> {
  static void Read(MaterialPtr& out, const Value& v, FieldReader& r);
  static Value Write(const MaterialPtr& v, FieldWriter& w);
  static constexpr const char* Name() { return "material"; }
};

}  // namespace engine
