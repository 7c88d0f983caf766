/*
 * Holds a field's text, given literally or resolved from a catalog key, with its measured ink.
 * Both setText() forms and retranslate() end in show(), which calls changing() before it alters
 * the text and then drops the ink.
 */
#include "runtime/text_field.h"

#include "runtime/runtime.h"
#include "runtime/text_layout.h"

namespace rt {

TextField::TextField(Runtime& runtime, Rect box, TextStyle style, std::string text)
    : DisplayObject(runtime), box_(box), style_(std::move(style)), text_(std::move(text)) {}

TextField::TextField(Runtime& runtime, Rect box, TextStyle style, const Text& text)
    : DisplayObject(runtime), box_(box), style_(std::move(style)) {
  setText(text);
}

void TextField::setText(std::string text) {
  // Without this a later language switch would replace the literal text with the old key's.
  source_ = {};
  show(std::move(text));
}

void TextField::setText(const Text& text) {
  if (text.key.empty()) return setText(text.literal);
  source_ = text;
  // Asks the runtime once per field; the flag stays set when a literal text follows, and
  // retranslate() then does nothing.
  if (!following_) {
    following_ = true;
    runtime().followLanguage(*this);
  }
  show(runtime().catalog().resolve(source_));
}

void TextField::retranslate() {
  if (!source_.key.empty()) show(runtime().catalog().resolve(source_));
}

void TextField::show(std::string text) {
  if (text == text_) return;
  changing();
  text_ = std::move(text);
  ink_.reset();
}

void TextField::setColor(const Color& c) {
  if (c == style_.color) return;
  changing();
  style_.color = c;
}

Rect TextField::ownInk() const {
  if (text_.empty()) return {};
  if (!ink_ || inkLooks_ != textLooks()) {
    ink_ = textInk(text_, box_, style_, runtime().graphics());
    inkLooks_ = textLooks();
  }
  return *ink_;
}

}  // namespace rt
