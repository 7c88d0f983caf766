// A text the code writes: a box with a style; it hits by its box.
#pragma once

#include <optional>
#include <string>

#include "runtime/bitmap_data.h"
#include "runtime/display_object.h"
#include "runtime/symbol.h"

namespace rt {

class TextField : public DisplayObject {
 public:
  TextField(Runtime& runtime, Rect box, TextStyle style, std::string text = {});
  // A field that shows a text of the catalog, in the current language.
  TextField(Runtime& runtime, Rect box, TextStyle style, const Text& text);
  const char* className() const override { return "TextField"; }
  Look look() const override { return Look::Text; }
  bool interactive() const override { return true; }

  const std::string& text() const { return text_; }
  // Shows `text` as it stands, whatever the language.
  void setText(std::string text);
  // Shows the catalog's `text` in the current language, and again at each switch.
  void setText(const Text& text);
  // The key and placeholders the field shows; empty for a text as it stands.
  const Text& source() const { return source_; }
  void retranslate() override;
  const Rect& box() const { return box_; }
  const TextStyle& style() const { return style_; }
  void setColor(const Color& c);

  Rect localBounds() const override { return box_; }
  // The glyphs' extent, which may pass the box (a long line that does not wrap).
  Rect ownInk() const override;

  // The renderer's pixels of the text at one placement (the device transform
  // up to whole pixels), kept while the text, its colour and that stay.
  struct Raster {
    Matrix m;
    std::string text;
    Color color;
    std::shared_ptr<BitmapData> pixels;
    Point at;  // device position of the pixels, less the placement's whole pixels
    int looks = 0;  // textLooks() when drawn
  };
  mutable std::optional<Raster> raster;
  bool hitsLocal(Point p) const override { return box_.contains(p); }

 private:
  Rect box_;
  TextStyle style_;
  std::string text_;
  Text source_;
  bool following_ = false;  // asked the runtime for retranslate()
  void show(std::string text);
  mutable std::optional<Rect> ink_;  // measured on demand, dropped when the text changes
  mutable int inkLooks_ = 0;         // textLooks() when measured
};

}  // namespace rt
