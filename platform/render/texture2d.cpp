/*
 * Makes textures from code or scene data and writes them back. A size given in code is clamped
 * into range, while one outside the range in a scene object is a read failure. A bare name is
 * resolved through RenderAssets, but writing uses the object form, so a texture read by name is
 * written out with its size.
 */
#include "platform/render/texture2d.h"

#include <algorithm>
#include "platform/engine/world.h"
#include "platform/render/render_assets.h"

namespace engine {

namespace {
// Large enough for any real texture, small enough that width x height fits an int.
constexpr int kMaxSide = 16384;

// Side(0) gives 1 and Side(20000) gives 16384.
int Side(int pixels) { return std::clamp(pixels, 1, kMaxSide); }

int ReadSide(const Value& v, const char* key, FieldReader& r) {
  const Value* n = v.Find(key);
  if (!n) r.Fail(std::string("a texture needs \"") + key + "\"");
  detail::PathScope scope(r, ".", key);
  int pixels = 0;
  Codec<int>::Read(pixels, *n, r);
  if (pixels < 1 || pixels > kMaxSide) r.Fail("a texture side is 1 to " + std::to_string(kMaxSide) + " pixels");
  return pixels;
}
}  // namespace

Texture2D::Texture2D(int width, int height) : width_(Side(width)), height_(Side(height)), exists_(true) {}

Texture2D Texture2D::Named(std::string name, int width, int height) {
  Texture2D t(width, height);
  t.name_ = std::move(name);
  return t;
}

void Codec<Texture2D>::Read(Texture2D& out, const Value& v, FieldReader& r) {
  if (v.IsNull()) {
    out = {};
  } else if (v.IsString()) {
    out = World::Get().System<RenderAssets>().Texture(v.AsString());
  } else if (v.IsObject()) {
    std::string name;
    if (const Value* n = v.Find("name")) {
      detail::PathScope scope(r, ".name");
      Codec<std::string>::Read(name, *n, r);
    }
    // Read ahead of the call below because the order in which arguments are evaluated is
    // unspecified; this way a bad width is met before a bad height.
    const int width = ReadSide(v, "width", r);
    out = Texture2D::Named(std::move(name), width, ReadSide(v, "height", r));
  } else {
    r.Fail("expected a texture name or {\"name\", \"width\", \"height\"}");
  }
}

Value Codec<Texture2D>::Write(const Texture2D& t, FieldWriter&) {
  // Read turns this null back into an empty texture.
  if (!t) return Value();
  Value out = Value::MakeObject();
  out.Set("name", Value(t.name()));
  out.Set("width", Value(static_cast<int64_t>(t.width())));
  out.Set("height", Value(static_cast<int64_t>(t.height())));
  return out;
}

}  // namespace engine
