// A clue stays a clue in every language: the texts that tell a code or an
// order name the same words, in the same order, as the puzzle they feed, and
// a code stays the digits its lock wants. Each language with a PO file is read
// as the build compiled it; one without is skipped by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/catalog.h"
#include "tests/support/game_art.h"

namespace {

using testing_support::gameArt;

const char* const kLanguages[] = {"de", "fr", "es", "it", "pt-BR", "ru", "ja", "zh-Hans"};

// A clue's text and what it must hold, in this order: the texts of `keys` in
// the same language (the words the puzzle itself shows), then `digits` as written.
struct Clue {
  const char* key;
  std::vector<const char*> keys;
  std::vector<const char*> digits;
};
const Clue kClues[] = {
    // The glass panel's colours, as the colour wheels name them, in the lock's order.
    {.key = "hints.25.text", .keys = {"colour.black", "colour.red", "colour.blue", "colour.purple"}},
    // The painting's bands, as the legend beside it names them, top to bottom.
    {.key = "hints.09.text", .keys = {"legend.sky", "legend.sea", "legend.night"}},
    // The wall diagram's strokes, as the drag board's hints name them.
    {.key = "hints.11.text", .keys = {"stroke.up", "stroke.left", "stroke.right", "stroke.up"}},
    {.key = "hints.14.text", .digits = {"7 4 5 2"}},
    {.key = "hints.27.text", .digits = {"5 8 7"}},
    {.key = "hints.30.text", .digits = {"3 1 4 5"}},
    {.key = "hints.33.text", .digits = {"3 1 4 5"}},
    {.key = "hints.35.text", .digits = {"4", "6", "7", "2", "9"}},
    {.key = "hints.36.text", .digits = {"3 3 3 3", "3 3 3 3"}},
    {.key = "hints.37.text", .digits = {"6 9"}},
    {.key = "hints.38.text", .digits = {"6 9"}},
};

// Letters of the Latin alphabet compare without case: a colour may begin a word in one place and not another.
std::string folded(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Where each of `parts` first follows the one before in `text`; empty: all found in order.
std::string outOfOrder(const std::string& text, const std::vector<std::string>& parts) {
  size_t at = 0;
  const std::string t = folded(text);
  for (const std::string& part : parts) {
    size_t found = t.find(folded(part), at);
    if (found == std::string::npos) return part;
    at = found + part.size();
  }
  return "";
}

rt::Catalog catalogFor(const std::string& code) {
  rt::Catalog catalog(gameArt().texts);
  std::ifstream in(std::string(KESTRIN_BINARY_DIR) + "/lang/" + code + ".mo", std::ios::binary);
  catalog.addLanguage(code, rt::readMoFile(std::string(std::istreambuf_iterator<char>(in), {}), catalog.english()));
  catalog.setLanguage(code);
  return catalog;
}

class LanguageClues : public testing::TestWithParam<const char*> {};

TEST_P(LanguageClues, NameWhatTheirPuzzlesShowAndKeepTheirCodes) {
  const std::string code = GetParam();
  if (!std::filesystem::exists(std::string(KESTRIN_SOURCE_DIR) + "/po/" + code + ".po"))
    GTEST_SKIP() << "no po/" << code << ".po yet";
  const rt::Catalog catalog = catalogFor(code);
  for (const Clue& clue : kClues) {
    std::vector<std::string> parts;
    for (const char* key : clue.keys) parts.push_back(catalog.lookup(key));
    parts.insert(parts.end(), clue.digits.begin(), clue.digits.end());
    const std::string& text = catalog.lookup(clue.key);
    EXPECT_EQ(outOfOrder(text, parts), "") << code << " " << clue.key << " must hold, in order, what its puzzle shows: "
                                           << text;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageClues, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string name = i.param;
                           std::erase(name, '-');
                           return name;
                         });

// English too, and the art itself: the glass panel writes the wheels' own texts.
TEST(LanguageClues, TheEnglishCluesAndTheGlassPanelAgreeWithTheirPuzzles) {
  const rt::Catalog english(gameArt().texts);
  for (const Clue& clue : kClues) {
    std::vector<std::string> parts;
    for (const char* key : clue.keys) parts.push_back(english.lookup(key));
    parts.insert(parts.end(), clue.digits.begin(), clue.digits.end());
    EXPECT_EQ(outOfOrder(english.lookup(clue.key), parts), "") << clue.key;
  }
  auto keysOf = [](const char* symbol) {
    std::vector<std::string> keys;
    for (const rt::Layer& layer : gameArt().symbol(symbol)->layers)
      for (const rt::Placement& p : layer.placements)
        if (p.primitive && !p.primitive->source.key.empty()) keys.push_back(p.primitive->source.key);
    return keys;
  };
  // Top to bottom the panel shows the code's colours; every wheel frame names its colour by key.
  EXPECT_EQ(keysOf("Symbol78_744"), std::vector<std::string>(kClues[0].keys.begin(), kClues[0].keys.end()));
  const std::vector<std::string> wheel = keysOf("ColourWheel");
  for (const char* key : kClues[0].keys) EXPECT_NE(std::find(wheel.begin(), wheel.end(), key), wheel.end()) << key;
}

}  // namespace
