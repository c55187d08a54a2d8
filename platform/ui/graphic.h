#pragma once
// Base of every drawn UI element (texts, images). Two alphas are kept apart,
// as the engine's renderer does: the colour's own alpha, and the renderer's
// multiplier that CrossFadeAlpha animates. A colour tween and a cross-fade on
// the same element therefore never fight; the drawn alpha is their product.
#include "platform/core/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/type_registry.h"

namespace engine {

class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& t) { t.Field("color", &Graphic::color_); }
  ~Graphic() override = 0;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // Moves the renderer's alpha multiplier to `alpha` over `duration` seconds
  // (real seconds when ignoreTimeScale). A new cross-fade replaces a running
  // one; on an inactive object, or with no duration, it is set at once.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  // What is drawn: colour alpha x renderer alpha.
  float renderedAlpha() const { return color_.a * crossFadeAlpha_; }

 private:
  Routine CrossFade(float from, float to, float duration, bool realTime);

  Color color_ = Color::white();
  float crossFadeAlpha_ = 1;
  RoutineHandle crossFade_;
};

}  // namespace engine
