/*
 * Splits text into lines and works out the rectangle its glyphs may cover. textInk() calls
 * layoutLines() with the same width function it measures lines by, then unites one box per line
 * and pads the result. Without a Graphics it estimates, taking each byte as one font size wide.
 */
#include "runtime/text_layout.h"

#include <algorithm>

#include "runtime/painter.h"

namespace rt {

std::vector<std::string> layoutLines(const std::string& text, bool wrap, double width, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\n\r", start);
    std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!wrap) {
      lines.push_back(para);
    } else {
      // Greedy wrap at spaces; a word wider than the box gets a line of its own.
      std::string line;
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string tryLine = line.empty() ? word : line + " " + word;
        // With one unit per character and width 5, "aa bb cc" gives "aa bb" and "cc": exactly 5
        // still fits. The empty check keeps an overlong first word from pushing an empty line
        // before it.
        if (!line.empty() && measure(tryLine) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = tryLine;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      // Runs for an empty paragraph too, so blank lines keep their place.
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    // "\r\n" is one break.
    start = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return lines;
}

}  // namespace rt

namespace rt {

Rect textInk(const std::string& text, const Rect& box, const TextStyle& style, Graphics* graphics) {
  const Font& font = style.font;
  const double size = std::max(font.size, 0.0);
  auto width = [&](const std::string& s) {
    return graphics ? graphics->measureText(s, font).width : double(s.size()) * size;
  };
  TextMetrics hg = graphics ? graphics->measureText("Hg", font) : TextMetrics{size, size, size * 0.5};
  std::vector<std::string> lines = layoutLines(text, style.multiline, box.width, width);
  double x = style.align == TextAlign::Left ? box.x + 2 : style.align == TextAlign::Center ? box.x + box.width / 2 : box.right() - 2;
  double baseline = box.y + 2 + hg.ascent;
  Rect ink;
  for (const std::string& line : lines) {
    double w = width(line);
    double left = style.align == TextAlign::Left ? x : style.align == TextAlign::Center ? x - w / 2 : x - w;
    ink = ink.united({left, baseline - hg.ascent, std::max(w, 1.0), hg.ascent + hg.descent});
    baseline += lineHeight(font);
  }
  // Accents, emoji and italic overhang pass the metrics of "Hg".
  double pad = size * 0.5 + 1;
  return {ink.x - pad, ink.y - pad, ink.width + 2 * pad, ink.height + 2 * pad};
}

}  // namespace rt
