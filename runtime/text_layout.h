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

// The face of the CJK characters of `text`: the Noto CJK face of the text's
// language ("Noto Sans CJK JP" for Japanese, "... SC" otherwise; a text with
// kana is Japanese whatever the language), bold and size kept; `font` itself
// for emoji and for text with no CJK character.
Font faceForText(const Font& font, std::string_view text);

// A line as drawn: its CJK characters (and what binds to them) in `cjk`,
// everything else in `font`, which has the symbols and Latin letters the CJK
// faces may lack ("✕"). Pieces in order, none empty.
struct TextRun {
  std::string text;
  Font font;
};
std::vector<TextRun> textRuns(const std::string& line, const Font& font, const Font& cjk);

// How a text lies in its box. A text whose lines overflow the box (a line
// wider than it, or more lines than its height holds) is laid out again a
// step smaller, down to kFitFloor of its size; `fits` is false when it
// overflows even there, and it is then drawn at the floor as it falls.
constexpr double kFitFloor = 0.7;
struct TextLayout {
  Font font;  // the style's font at the size drawn
  Font cjk;   // the face of its CJK characters at that size (textRuns)
  std::vector<std::string> lines;
  bool fits = true;
};
using MeasureWith = std::function<double(const std::string& utf8, const Font& font)>;
// `ascent`/`descent` are those of the style's own font at its size (they scale
// with it). A CJK text is placed by them too, not by its face's, whose extents
// hold a line gap: its glyphs then sit where Latin text's would.
TextLayout fitText(const std::string& text, const Rect& box, const TextStyle& style, const MeasureWith& measure,
                   double ascent, double descent);

// The first line's baseline: 2 units below the box's top, or, for a text set
// in the middle, half the height its lines leave free lower (never above the top).
double firstBaseline(const Rect& box, const TextStyle& style, size_t lines, const Font& drawn, double ascent,
                     double descent);

// Where the glyphs of `text` laid out in `box` can reach (the renderer's
// layout: 2 units of inset, one line per lineHeight), with room for glyphs
// that overhang their advance. Without `graphics` to measure, a bound of one
// em per byte.
class Graphics;
Rect textInk(const std::string& text, const Rect& box, const TextStyle& style, Graphics* graphics);
// The layout the renderer draws `text` in, measured by `graphics`.
TextLayout layoutText(const std::string& text, const Rect& box, const TextStyle& style, Graphics& graphics);
// The advance of a line of `layout`, its runs measured each in its font.
double lineWidth(const std::string& line, const TextLayout& layout, const MeasureWith& measure);

}  // namespace rt
