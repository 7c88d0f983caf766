// Lines of a text inside a box: explicit line breaks always, and word
// wrapping for multiline text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/symbol.h"

namespace rt {

using MeasureText = std::function<double(const std::string& utf8)>;

std::vector<std::string> layoutLines(const std::string& text, bool wrap, double width, const MeasureText& measure);
// Distance between baselines for a font size.
inline double lineHeight(const Font& font) { return font.size * 1.25; }

// Where the glyphs of `text` laid out in `box` can reach (the renderer's
// layout: 2 units of inset, one line per lineHeight), with room for glyphs
// that overhang their advance. Without `graphics` to measure, a bound of one
// em per byte.
class Graphics;
Rect textInk(const std::string& text, const Rect& box, const TextStyle& style, Graphics* graphics);

}  // namespace rt
