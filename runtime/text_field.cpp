#include "runtime/text_field.h"

namespace rt {

TextField::TextField(Runtime& runtime, Rect box, TextStyle style, std::string text)
    : DisplayObject(runtime), box_(box), style_(std::move(style)), text_(std::move(text)) {}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

void TextField::setColor(const Color& c) {
  style_.color = c;
  invalidate();
}

}  // namespace rt
