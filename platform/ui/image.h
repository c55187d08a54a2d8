#pragma once
// A UI image: a sprite drawn simple, sliced, tiled or partly filled. A
// filled image shows fillAmount of its sprite, growing from fillOrigin
// along fillMethod (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
// radial: the corner or edge it sweeps from, 0 to 3).
#include "platform/engine/asset.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t) {
    t.Inherit<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("fillAmount", &Image::fillAmount_);
    // Not "type": scene files use that key for the component's own type.
    t.Field("imageType", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
  }

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  // Always within [0, 1], however it was set (scene files included); NaN is 0.
  float fillAmount() const { return Fill(fillAmount_); }
  void SetFillAmount(float amount) { fillAmount_ = Fill(amount); }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

 private:
  static float Fill(float amount) { return amount >= 0 ? (amount <= 1 ? amount : 1) : 0; }
  Sprite sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
