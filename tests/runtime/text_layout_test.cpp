// Line breaking, the face of CJK text and shrinking to fit, measured by a
// stand-in where every character is one unit wide.
#include "runtime/text_layout.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Checks how text is split into lines, given a face and shrunk into a box, with widths that depend
// only on character count and font size, so the expected results can be worked out by hand.
// codePoints feeds units, which the line-break tests hand straight to layoutLines, while fit
// multiplies it by the font size for the fitText tests. The text language is state that outlives a
// call, so the face test saves it and puts it back.
size_t codePoints(const std::string& s) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character counts once,
  // at its lead byte. A stray 0xff counts as one too.
  for (unsigned char c : s) n += (c & 0xc0) != 0x80;
  return n;
}
double units(const std::string& s) { return double(codePoints(s)); }

struct BreakCase {
  const char* what;
  const char* text;
  double width;
  std::vector<std::string> lines;
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, Wrap) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(layoutLines(c.text, true, c.width, units), c.lines) << c.what;
}

// Cases are named by index because gtest allows only letters, digits and underscores in these
// names; the readable description appears in the failure message. Inserting a case renumbers those
// after it. As an example of binding, 赤い箱、 at width 3 would put the comma first on line two, so 箱
// moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaks,
    testing::Values(
        BreakCase{"Latin at spaces", "open the door now", 9, {"open the", "door now"}},
        BreakCase{"Latin never inside a word", "Schlüsselbund hier", 5, {"Schlüsselbund", "hier"}},
        BreakCase{"a hyphen is no break", "well-known door", 6, {"well-known", "door"}},
        BreakCase{"Cyrillic at spaces only", "открой дверь", 8, {"открой", "дверь"}},
        BreakCase{"runs of spaces kept as before", "a  b", 9, {"a  b"}},
        BreakCase{"Japanese between characters", "鍵を使ってドアを開ける", 4, {"鍵を使っ", "てドアを", "開ける"}},
        BreakCase{"Chinese between characters", "用钥匙打开门", 4, {"用钥匙打", "开门"}},
        BreakCase{"no line starts with a full stop", "扉を開けた。次へ", 5, {"扉を開け", "た。次へ"}},
        BreakCase{"no line starts with a comma", "赤い箱、青い箱", 3, {"赤い", "箱、青", "い箱"}},
        BreakCase{"no line starts with a closing bracket", "鍵は「箱」の中", 4, {"鍵は", "「箱」の", "中"}},
        BreakCase{"no line ends with an opening bracket", "これは「赤」", 4, {"これは", "「赤」"}},
        BreakCase{"no line starts with the prolonged sound mark", "カードキー", 4, {"カード", "キー"}},
        BreakCase{"no line starts with a small kana", "ちょっと", 1, {"ちょっ", "と"}},
        BreakCase{"fullwidth stops bind too", "打开箱子！再打开门？", 5, {"打开箱子！", "再打开门？"}},
        BreakCase{"a Latin word inside CJK stays whole", "コードABC1を押す", 6, {"コード", "ABC1を押", "す"}},
        BreakCase{"a space in CJK text is a break as well", "第一 第二", 2, {"第一", "第二"}},
        BreakCase{"explicit breaks stay", "赤\n青い", 9, {"赤", "青い"}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return "case" + std::to_string(info.index); });

TEST(LineBreaks, UnwrappedTextBreaksOnlyAtNewlines) {
  // With wrapping off the width of 1 must have no effect, and the \r of a \r\n pair must not stay
  // at the end of the first line.
  EXPECT_EQ(layoutLines("鍵を使ってドア\r\nを開ける", false, 1, units), (std::vector<std::string>{"鍵を使ってドア", "を開ける"}));
}

TEST(LineBreaks, BrokenUtf8IsLaidOutWithoutLoss) {
  std::string text = "ab\xe3\x81 \xff\xe9\x8d";  // a cut kana, a stray byte, a cut Han
  auto lines = layoutLines(text, true, 2, units);
  std::string joined;
  // The space put back here stands for the one a break consumes. A break anywhere else, such as
  // inside the cut kana, would add a space that the text lacks and fail the comparison.
  for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
  EXPECT_EQ(joined, text);
}

// Reads the language when constructed, so it must be declared before the first setTextLanguage;
// the destructor restores it however the test ends.
struct LanguageGuard {
  std::string was = textLanguage();
  ~LanguageGuard() { setTextLanguage(was); }
};

TEST(FaceForText, CjkTextTakesTheFaceOfItsLanguage) {
  LanguageGuard guard;
  Font sans{.family = "DejaVu Sans", .size = 10, .bold = true};
  setTextLanguage("en");
  EXPECT_EQ(faceForText(sans, "Open the door").family, "DejaVu Sans");
  EXPECT_EQ(faceForText(sans, "Открыть").family, "DejaVu Sans");
  EXPECT_EQ(faceForText(sans, "简体中文").family, "Noto Sans CJK SC");
  EXPECT_EQ(faceForText(sans, "日本語を選ぶ").family, "Noto Sans CJK JP") << "kana mark Japanese";
  setTextLanguage("ja");
  Font jp = faceForText(sans, "開始");
  EXPECT_EQ(jp.family, "Noto Sans CJK JP") << "Han alone takes the language's face";
  EXPECT_TRUE(jp.bold);
  EXPECT_EQ(jp.size, 10);
  setTextLanguage("zh-Hans");
  EXPECT_EQ(faceForText(sans, "开始").family, "Noto Sans CJK SC");
  // A font that is already the emoji face is kept, even for a Han character.
  EXPECT_EQ(faceForText(Font{.family = "emoji"}, "開").family, "emoji");
}

TEST(TextRuns, CjkCharactersTakeTheCjkFaceAndTheRestTheStylesFont) {
  Font sans{.family = "DejaVu Sans", .size = 10};
  Font cjk{.family = "Noto Sans CJK SC", .size = 10};
  auto runs = textRuns("点击 ✕ 返回游戏。OK", sans, cjk);
  std::vector<std::pair<std::string, std::string>> got;
  for (const TextRun& r : runs) got.push_back({r.text, r.font.family});
  // A space stays with the run before it, whichever face that run has, so it never forms a run of
  // its own.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"点击 ", "Noto Sans CJK SC"},
                                                                  {"✕ ", "DejaVu Sans"},
                                                                  {"返回游戏。", "Noto Sans CJK SC"},
                                                                  {"OK", "DejaVu Sans"}}))
      << "a symbol the CJK faces lack (✕) and Latin letters are drawn in the style's own font";
  EXPECT_EQ(textRuns("Open", sans, sans).size(), 1u);
}

TextLayout fit(const std::string& text, Rect box, bool multiline, double size = 10) {
  TextStyle style;
  style.font.size = size;
  style.multiline = multiline;
  // Each character as wide as the font is tall; ascent 0.8 em, descent 0.2 em.
  return fitText(text, box, style, [](const std::string& s, const Font& f) { return units(s) * f.size; }, size * 0.8,
                 size * 0.2);
}

TEST(FitText, TextThatFitsKeepsItsSize) {
  // An exact fit counts as fitting: 5 characters at size 10 take all 50 units of width, and one
  // line takes all 12 of height.
  TextLayout l = fit("ab cd", {0, 0, 50, 12}, true);
  EXPECT_TRUE(l.fits);
  EXPECT_EQ(l.font.size, 10);
  EXPECT_EQ(l.lines, (std::vector<std::string>{"ab cd"}));
}

TEST(FitText, ShrinksInStepsUntilItFits) {
  // Too wide a word: 6 characters need 60 at size 10; the box is 50 wide.
  TextLayout wide = fit("abcdef", {0, 0, 50, 20}, true);
  EXPECT_TRUE(wide.fits);
  EXPECT_LT(wide.font.size, 10);
  // The limit is 50 / 6, about 8.33, so the accepted sizes run from about 7.83 to 8.33.
  EXPECT_GE(wide.font.size, 50.0 / 6 - 0.5) << "no smaller than it needs";
  EXPECT_LE(wide.font.size, 50.0 / 6);
  // Too many lines: "aa bb cc" needs three lines of 12.5 at size 10 in a box 30 tall.
  TextLayout tall = fit("aa bb cc", {0, 0, 20, 30}, true);
  EXPECT_TRUE(tall.fits);
  EXPECT_LT(tall.font.size, 10);
  // Two words on one line would be 5 characters in 20 units, which needs size 4 or less, so
  // shrinking for height still leaves three lines.
  EXPECT_EQ(tall.lines.size(), 3u);
  // A single-line label wider than its box.
  TextLayout label = fit("abcdefghi", {0, 0, 75, 12}, false);
  EXPECT_TRUE(label.fits);
  EXPECT_LE(label.font.size * 9, 75);
}

TEST(FitText, BelowTheFloorItIsReportedAndDrawnAtTheFloor) {
  // Ten characters without a space need size 5 to fit 50 units, so this case depends on kFitFloor
  // being above 0.5.
  TextLayout l = fit("abcdefghij", {0, 0, 50, 12}, true);
  EXPECT_FALSE(l.fits);
  EXPECT_DOUBLE_EQ(l.font.size, 10 * kFitFloor);
}

TEST(FitText, CjkTextShrinksInItsOwnFace) {
  TextLayout l = fit("鍵を使ってドアを開ける", {0, 0, 40, 30}, true);
  EXPECT_EQ(l.cjk.family, "Noto Sans CJK JP");
  EXPECT_EQ(l.font.family, "DejaVu Sans");
  EXPECT_TRUE(l.fits);
  // At size 10 the three lines need 12 + 2 * 12.5 = 37 units of height. At size 8 five characters
  // fill the width of 40 and three lines take 2 + 8 + 2 * 10 = 30, exactly the box.
  EXPECT_NEAR(l.font.size, 8, 1e-9);
  EXPECT_EQ(l.lines, (std::vector<std::string>{"鍵を使って", "ドアを開け", "る"}));
}

TEST(FirstBaseline, AMiddleTextCentresAsManyLinesAsItHasAndNeverRisesAboveTheTop) {
  TextStyle top, middle;
  top.font.size = middle.font.size = 10;
  middle.middle = true;
  const Rect box{0, 100, 80, 60};
  // Ascent 8, descent 2: one line is 12 tall with the inset, each more adds 12.5.
  EXPECT_DOUBLE_EQ(firstBaseline(box, top, 1, top.font, 8, 2), 110);
  // The free height is halved: (60 - 12) / 2 = 24 for one line and (60 - 24.5) / 2 = 17.75 for
  // two. The inset of 2 and the ascent of 8 then lead to the baseline.
  EXPECT_DOUBLE_EQ(firstBaseline(box, middle, 1, middle.font, 8, 2), 100 + 2 + 24 + 8);
  EXPECT_DOUBLE_EQ(firstBaseline(box, middle, 2, middle.font, 8, 2), 100 + 2 + 17.75 + 8)
      << "a second line lifts the first by half a line";
  // Nine lines need 12 + 8 * 12.5 = 112 units in a box of 60. The negative free height counts as
  // zero, which gives the same 110 as top alignment.
  EXPECT_DOUBLE_EQ(firstBaseline(box, middle, 9, middle.font, 8, 2), 110) << "more than the box holds starts at its top";
}

}  // namespace
}  // namespace rt
