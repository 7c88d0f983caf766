// Lines of a text inside a box: explicit line breaks always, and for
// multiline text wrapping at spaces and between CJK characters (keeping the
// line-start and line-end rules of Japanese and Chinese); the face a text is
// drawn in; and the size it is drawn at, shrunk where it would overflow.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/symbol.h"

namespace rt {

using MeasureText = std::function<double(const std::string& utf8)>;

std::vector<std::string> layoutLines(const std::string& text, bool wrap, double width, const MeasureText& measure);
// Distance between baselines for a font size.
inline double lineHeight(const Font& font) { return font.size * 1.25; }

// The language the game's texts are in (a BCP 47 tag such as "ja"): it picks
// the face of Han characters, which Japanese and Chinese draw differently.
// One per process, as the player reads one language; "en" until set.
void setTextLanguage(std::string code);
const std::string& textLanguage();
// Counts the changes that alter how a text looks while its string stays: the
// language (see above) and fonts a platform gains while running (a web font
// that arrived). Pixels and bounds kept for a text hold only while it stays.
int textLooks();
void textLooksChanged();

// The font `text` is drawn in: `font` itself, unless the text holds CJK
// characters, which the DejaVu faces lack; then the Noto CJK face of the
// text's language ("Noto Sans CJK JP" for Japanese, "... SC" otherwise; a
// text with kana is Japanese whatever the language), bold kept.
Font faceForText(const Font& font, std::string_view text);

// How a text lies in its box. A text whose lines overflow the box (a line
// wider than it, or more lines than its height holds) is laid out again a
// step smaller, down to kFitFloor of its size; `fits` is false when it
// overflows even there, and it is then drawn at the floor as it falls.
constexpr double kFitFloor = 0.7;
struct TextLayout {
  Font font;  // the face and size drawn
  std::vector<std::string> lines;
  bool fits = true;
};
using MeasureWith = std::function<double(const std::string& utf8, const Font& font)>;
// `ascent`/`descent` are those of the style's own font at its size (they scale
// with it). A CJK text is placed by them too, not by its face's, whose extents
// hold a line gap: its glyphs then sit where Latin text's would.
TextLayout fitText(const std::string& text, const Rect& box, const TextStyle& style, const MeasureWith& measure,
                   double ascent, double descent);

// Where the glyphs of `text` laid out in `box` can reach (the renderer's
// layout: 2 units of inset, one line per lineHeight), with room for glyphs
// that overhang their advance. Without `graphics` to measure, a bound of one
// em per byte.
class Graphics;
Rect textInk(const std::string& text, const Rect& box, const TextStyle& style, Graphics* graphics);
// The layout the renderer draws `text` in, measured by `graphics`.
TextLayout layoutText(const std::string& text, const Rect& box, const TextStyle& style, Graphics& graphics);

}  // namespace rt
