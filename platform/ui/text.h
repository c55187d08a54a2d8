#pragma once
// A UI text label.
#include <string>
#include "platform/engine/asset.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t) {
    t.Inherit<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize);
    t.Field("font", &Text::font);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string s) { text_ = std::move(s); }

  int fontSize = 14;
  Font font;

 private:
  std::string text_;
};

}  // namespace engine
