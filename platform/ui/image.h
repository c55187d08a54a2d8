#pragma once
// A UI image: a sprite drawn simple, sliced, tiled or partly filled.
#include "platform/engine/asset.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t) {
    t.Inherit<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("fillAmount", &Image::fillAmount_);
    // Not "type": scene files use that key for the component's own type.
    t.Field("imageType", &Image::type);
  }

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  // Always within [0, 1], however it was set (scene files included).
  float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

  ImageType type = ImageType::Simple;

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
