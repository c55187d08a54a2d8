#pragma once
// A UI text label: its string, font (by name), size, style and where the
// text sits in its rectangle. Headless runs lay out nothing; these are the
// values game code and tests read.
#include <string>
#include "platform/engine/asset.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t) {
    t.Inherit<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize);
    t.Field("font", &Text::font);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string s) { text_ = std::move(s); }

  int fontSize = 14;
  Font font;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;

 private:
  std::string text_;
};

}  // namespace engine
