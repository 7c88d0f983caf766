/*
 * Breaks text into lines, picks faces for CJK characters, shrinks text to its box and estimates
 * the area it paints. fitText() drives the work: at each size layoutLines() breaks the text,
 * measuring through lineWidth(), which adds up the runs of textRuns(). textInk() then places those
 * lines by firstBaseline(). The language and a counter of looks are shared by the whole process;
 * code that caches measurements compares textLooks() to know when they are stale.
 */
#include "runtime/text_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/painter.h"

namespace rt {

namespace {

// One code point of UTF-8 at `i` (advancing it); a broken byte is itself.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  // n is the number of continuation bytes the lead byte announces; -1 marks a byte that cannot
  // lead.
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
  // ASCII, a stray byte and a sequence cut off by the end of the string all take this way, so the
  // loop below never reads past the end.
  if (n <= 0 || i + n >= s.size()) {
    ++i;
    return c;
  }
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for n = 1, 2, 3. Bytes E3 81 82 give
  // 0x3, then 0xC1, then 0x3042.
  char32_t cp = c & (0x3f >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xc0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read afresh by the
      // next call.
      ++i;
      return c;
    }
    cp = (cp << 6) | (d & 0x3f);
  }
  i += n + 1;
  return cp;
}

bool isKana(char32_t c) { return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) || (c >= 0xff66 && c <= 0xff9f); }

// Characters set in CJK text: a line may break before and after each (within
// the line-start and line-end rules below).
bool isCjk(char32_t c) {
  return (c >= 0x2e80 && c <= 0x303f) || isKana(c) || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef) ||
         (c >= 0x20000 && c <= 0x3ffff);
}

// No line starts with these: closing brackets and quotes, stops and commas,
// the prolonged sound mark, small kana, iteration marks, ellipses.
bool noLineStart(char32_t c) {
  static constexpr std::u32string_view kSet =
      U")]}>,.!?:;%"
      U"\u3001\u3002\uff0c\uff0e\uff01\uff1f\uff1a\uff1b\u30fb\uff65"
      U"\uff09\u3015\uff3d\uff5d\u3009\u300b\u300d\u300f\u3011\u3019\u3017\u301f\uff60\u00bb\u2019\u201d"
      U"\u30fc\u301c\uff5e\u2026\u2025\u3005\u303b\u309d\u309e\u30fd\u30fe"
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u3095\u3096"
      U"\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6"
      U"\uff67\uff68\uff69\uff6a\uff6b\uff6c\uff6d\uff6e\uff6f\uff70";
  return kSet.find(c) != std::u32string_view::npos || (c >= 0x31f0 && c <= 0x31ff);
}

// No line ends with these: opening brackets and quotes.
bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"([{<\u00ab\u2018\u201c\uff08\u3014\uff3b\uff5b\u3008\u300a\u300c\u300e\u3010\u3018\u3016\u301d\uff5f";
  return kSet.find(c) != std::u32string_view::npos;
}

// A piece of a paragraph no line breaks inside: a word, or a CJK character
// with what the line rules bind to it. `spaced`: a space stood before it.
struct Piece {
  std::string text;
  bool spaced;
};

// Splits at every space, then inside each word around CJK characters. Two spaces in a row yield an
// empty spaced piece, so both come back when the line is joined; an empty paragraph yields one
// empty piece and thus one empty line.
std::vector<Piece> pieces(const std::string& para) {
  std::vector<Piece> out;
  size_t i = 0;
  while (true) {
    size_t sp = para.find(' ', i);
    std::string_view word = std::string_view(para).substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    out.push_back({"", i > 0});
    char32_t prev = 0;
    for (size_t k = 0; k < word.size();) {
      size_t at = k;
      char32_t c = nextCodePoint(word, k);
      bool breakBefore = at > 0 && (isCjk(prev) || isCjk(c)) && !noLineStart(c) && !noLineEnd(prev);
      if (breakBefore) out.push_back({"", false});
      out.back().text.append(word.substr(at, k - at));
      prev = c;
    }
    if (sp == std::string::npos) break;
    i = sp + 1;
  }
  return out;
}

// Being local to functions, this static and the next are initialised before their first use, even
// from another file's static initialiser.
std::string& languageSlot() {
  static std::string code = "en";
  return code;
}
int& looksSlot() {
  static int looks = 0;
  return looks;
}

}  // namespace

// Returns at least one line, even for empty text, and a trailing line break adds an empty last
// line. fitText() subtracts one from the count and relies on this.
std::vector<std::string> layoutLines(const std::string& text, bool wrap, double width, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\n\r", start);
    std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!wrap) {
      lines.push_back(para);
    } else {
      // Greedy: each piece on the line while it fits; a piece wider than the
      // box gets a line of its own.
      std::string line;
      bool first = true;
      for (const Piece& piece : pieces(para)) {
        std::string tryLine = first ? piece.text : line + (piece.spaced ? " " : "") + piece.text;
        // The test for an empty line stops a too wide first piece from leaving a blank line above
        // it. When a piece moves down, the space before it is dropped.
        if (!line.empty() && measure(tryLine) > width) {
          lines.push_back(line);
          line = piece.text;
        } else {
          line = std::move(tryLine);
        }
        first = false;
      }
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    // "\r\n" is one break.
    start = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return lines;
}

void setTextLanguage(std::string code) {
  // Setting the same language again must not advance the counter, or every cached measurement
  // would be redone for nothing.
  if (code == languageSlot()) return;
  languageSlot() = std::move(code);
  textLooksChanged();
}
const std::string& textLanguage() { return languageSlot(); }
int textLooks() { return looksSlot(); }
void textLooksChanged() { ++looksSlot(); }

// One face serves all the CJK characters of the text: a single kana anywhere picks the Japanese
// one, and without kana the current language decides. Text with no CJK gets `font` back unchanged,
// which lineWidth() uses as its sign to measure in one go.
Font faceForText(const Font& font, std::string_view text) {
  if (font.family == "emoji") return font;
  bool cjk = false, kana = false;
  for (size_t i = 0; i < text.size();) {
    char32_t c = nextCodePoint(text, i);
    cjk = cjk || isCjk(c);
    kana = kana || isKana(c);
  }
  if (!cjk) return font;
  Font f = font;
  f.family = kana || textLanguage() == "ja" ? "Noto Sans CJK JP" : "Noto Sans CJK SC";
  return f;
}

std::vector<TextRun> textRuns(const std::string& line, const Font& font, const Font& cjk) {
  std::vector<TextRun> runs;
  bool inCjk = false;
  for (size_t i = 0; i < line.size();) {
    size_t at = i;
    char32_t c = nextCodePoint(line, i);
    // Spaces and stops between CJK characters stay with them; a CJK face has those.
    bool cjkChar = isCjk(c) || (inCjk && (c == ' ' || noLineStart(c)) && c < 0x80);
    if (runs.empty() || cjkChar != inCjk) runs.push_back({"", cjkChar ? cjk : font});
    inCjk = cjkChar;
    runs.back().text.append(line, at, i - at);
  }
  return runs;
}

double lineWidth(const std::string& line, const TextLayout& layout, const MeasureWith& measure) {
  if (layout.cjk == layout.font) return measure(line, layout.font);
  double w = 0;
  for (const TextRun& run : textRuns(line, layout.font, layout.cjk)) w += measure(run.text, run.font);
  return w;
}

// Tries sizes from the full one down to kFitFloor of it and stops at the first that fits. If none
// does, the result holds the smallest layout with `fits` false. `ascent` and `descent` are those
// of the full size; they are scaled here.
TextLayout fitText(const std::string& text, const Rect& box, const TextStyle& style, const MeasureWith& measure,
                   double ascent, double descent) {
  const Font cjk = faceForText(style.font, text);
  // Steps of a twentieth of the size: small enough that a text shrinks no
  // more than it must, few enough that laying out again costs little.
  constexpr int kSteps = 6;
  TextLayout out;
  for (int step = 0; step <= kSteps; ++step) {
    double scale = 1 - (1 - kFitFloor) * step / kSteps;
    out.font = style.font;
    out.font.size = style.font.size * scale;
    out.cjk = cjk;
    // Both faces shrink together; this also keeps them equal for text without CJK, so lineWidth()
    // can take its short way.
    out.cjk.size = out.font.size;
    auto width = [&](const std::string& s) { return lineWidth(s, out, measure); };
    out.lines = layoutLines(text, style.multiline, box.width, width);
    // An inset of 2, the first line's glyph height, then a line height for each further line: 10 +
    // 3 at full scale with three lines of height 15 makes 2 + 13 + 30 = 45.
    double tall = 2 + (ascent + descent) * scale + double(out.lines.size() - 1) * lineHeight(out.font);
    out.fits = tall <= box.height + 0.5 &&
               std::all_of(out.lines.begin(), out.lines.end(), [&](const std::string& l) { return width(l) <= box.width; });
    // A size of zero or less cannot be shrunk into fitting, so one pass is enough.
    if (out.fits || !(style.font.size > 0)) break;
  }
  return out;
}

// Unlike fitText(), this expects `ascent` and `descent` already scaled to the `drawn` font.
double firstBaseline(const Rect& box, const TextStyle& style, size_t lines, const Font& drawn, double ascent,
                     double descent) {
  double top = box.y + 2;
  if (style.middle && lines > 0) {
    const double tall = 2 + ascent + descent + double(lines - 1) * lineHeight(drawn);
    // A height of 60 around 45 of text moves the top down by 7.5; text taller than the box starts
    // at the top instead of rising above it.
    top += std::max(0.0, box.height - tall) / 2;
  }
  return top + ascent;
}

TextLayout layoutText(const std::string& text, const Rect& box, const TextStyle& style, Graphics& graphics) {
  TextMetrics hg = graphics.measureText("Hg", style.font);
  return fitText(text, box, style, [&](const std::string& s, const Font& f) { return graphics.measureText(s, f).width; },
                 hg.ascent, hg.descent);
}

Rect textInk(const std::string& text, const Rect& box, const TextStyle& style, Graphics* graphics) {
  TextLayout layout;
  double ascent, descent;
  const double size = std::max(style.font.size, 0.0);
  MeasureWith measure = [&](const std::string& s, const Font& f) {
    // Without graphics each byte counts as one font size wide, so a three-byte character counts
    // three times.
    return graphics ? graphics->measureText(s, f).width : double(s.size()) * size;
  };
  if (graphics) {
    layout = layoutText(text, box, style, *graphics);
    TextMetrics hg = graphics->measureText("Hg", style.font);
    // Recovers the step fitText() settled on, since "Hg" was measured at the full size.
    double scale = style.font.size > 0 ? layout.font.size / style.font.size : 1;
    ascent = hg.ascent * scale;
    descent = hg.descent * scale;
  } else {
    // This estimate never shrinks the text, and equal faces make lineWidth() measure each line
    // whole.
    layout.font = layout.cjk = style.font;
    layout.lines = layoutLines(text, style.multiline, box.width, [&](const std::string& s) { return double(s.size()) * size; });
    ascent = size;
    descent = size * 0.5;
  }
  const Font& font = layout.font;
  // x is the line's left edge, centre or right edge according to the alignment; the loop derives
  // each line's left from it.
  double x = style.align == TextAlign::Left ? box.x + 2 : style.align == TextAlign::Center ? box.x + box.width / 2 : box.right() - 2;
  double baseline = firstBaseline(box, style, layout.lines.size(), font, ascent, descent);
  Rect ink;
  for (const std::string& line : layout.lines) {
    double w = lineWidth(line, layout, measure);
    double left = style.align == TextAlign::Left ? x : style.align == TextAlign::Center ? x - w / 2 : x - w;
    // The minimum width of 1 keeps a line without width from giving an empty rectangle.
    ink = ink.united({left, baseline - ascent, std::max(w, 1.0), ascent + descent});
    baseline += lineHeight(font);
  }
  // Accents, emoji and italic overhang pass the metrics of "Hg".
  double pad = std::max(font.size, 0.0) * 0.5 + 1;
  // At size 12 the pad is 7, so the ink grows by 14 in each direction.
  return {ink.x - pad, ink.y - pad, ink.width + 2 * pad, ink.height + 2 * pad};
}

}  // namespace rt
