#pragma once
// Layout of a UI element inside its parent rectangle. Kept beside the
// Transform: headless runs lay nothing out, so these are plain values that
// game code and tweens read and write.
#include "platform/core/math.h"
#include "platform/engine/type_registry.h"

namespace engine {

class RectTransform : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& t) {
    t.SinglePerObject();
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
  }

  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};

 private:
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
