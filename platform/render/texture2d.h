#pragma once
// A texture: a name and a pixel size. Headless runs load no pixels; the
// sizes of the game's textures come from content/render.json (see
// render_assets.h). A value type: copies name the same texture.
#include <string>
#include "platform/core/value.h"
#include "platform/engine/field_codec.h"

namespace engine {

class Texture2D {
 public:
  Texture2D() = default;  // none
  // A texture made in code; sizes below 1 become 1.
  Texture2D(int width, int height);
  // A texture asset: what scene data names.
  static Texture2D Named(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  explicit operator bool() const { return exists_; }
  friend bool operator==(const Texture2D&, const Texture2D&) = default;

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool exists_ = false;
};

// Scene data names a texture ("crosshair", its size from the asset table) or
// gives it whole ({"name": "crosshair", "width": 64, "height": 64}); null is none.
template <>
struct Codec<Texture2D> {
  static void Read(Texture2D& out, const Value& v, FieldReader& r);
  static Value Write(const Texture2D& v, FieldWriter& w);
  static constexpr const char* Name() { return "texture"; }
};

}  // namespace engine
