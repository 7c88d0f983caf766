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

}  // namespace rt
