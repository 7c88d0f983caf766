// The text catalog: lookups and their fallbacks, the compiled PO files it
// reads, and a switch of language that reaches every text at once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "runtime/art_loader.h"
#include "runtime/catalog.h"
#include "runtime/movie_clip.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"
#include "tests/support/inline_art.h"
#include "tests/support/log_capture.h"

namespace {

using rt::Text;
using testing_support::LogCapture;

// Small catalog shared by the lookup tests. German lacks "left", which English has, and carries
// "stray", which English lacks, so one pair of tables exercises both the fallback and the dropped
// key. It comes back still showing English; a test that wants German has to call setLanguage
// itself.
rt::Catalog german() {
  rt::Catalog c({{"fruit", "Apple"}, {"go", "Go back to {where}."}, {"room", "the Hall"}, {"left", "Left"}});
  c.addLanguage("de", {{"fruit", "Apfel"}, {"go", "Zurück zu {where}."}, {"room", "der Flur"}, {"stray", "kein Schlüssel"}});
  return c;
}

TEST(Catalog, AKeyALanguageLacksFallsBackToEnglishWithOneDebugLineNamingIt) {
  rt::Catalog c = german();
  ASSERT_TRUE(c.setLanguage("de"));
  // Capturing starts after the switch, so the count of one below takes in what the lookups log and
  // nothing that adding or choosing the language may log.
  LogCapture log;
  EXPECT_EQ(c.lookup("fruit"), "Apfel");
  EXPECT_EQ(c.lookup("left"), "Left");
  // The repeat must give the fallback again without a second log line.
  EXPECT_EQ(c.lookup("left"), "Left");
  ASSERT_EQ(log.lines.size(), 1u) << "once per key";
  EXPECT_NE(log.lines[0].find("left"), std::string::npos) << log.lines[0];
  // Of the four English keys, "left" is the one with no German text. "stray" is not listed, as
  // missing keys are counted from the English side.
  EXPECT_EQ(c.missing("de"), std::vector<std::string>({"left"}));
  EXPECT_FALSE(c.hasKey("stray")) << "a translation's keys that English lacks are dropped";
}

TEST(Catalog, AnUnknownLanguageCodeShowsEnglish) {
  rt::Catalog c = german();
  // German has to be showing first. Otherwise the first code of the loop could be ignored
  // altogether and English would still be found.
  c.setLanguage("de");
  LogCapture log;
  // Codes match exactly: "de-AT" is not cut down to "de", and "DE" is not lowered. A refused code
  // returns false and yet has an effect, as it puts the language back to English instead of
  // keeping the one before.
  for (const char* code : {"xx", "", "de-AT", "DE"}) {
    EXPECT_FALSE(c.setLanguage(code)) << code;
    EXPECT_EQ(c.language(), "en") << code;
    EXPECT_EQ(c.lookup("fruit"), "Apple") << code;
  }
  EXPECT_TRUE(log.has("xx"));
}

TEST(Catalog, ATextFillsItsPlaceholdersWithTextsInTheSameLanguage) {
  rt::Catalog c = german();
  // The value for {where} is itself a text by key, not a finished string. It is looked up when the
  // whole is resolved, so the same t gives "the Hall" in English and "der Flur" after the switch.
  const Text t = Text::of("go", {{"where", Text::of("room")}});
  EXPECT_EQ(c.resolve(t), "Go back to the Hall.");
  c.setLanguage("de");
  EXPECT_EQ(c.resolve(t), "Zurück zu der Flur.");
  EXPECT_EQ(c.resolve(rt::joinTexts({Text::of("fruit"), Text::plain("3 1 4 5")}, ", ")), "Apfel, 3 1 4 5");
  // A list's separator can be a text of the language too.
  rt::Catalog j({{"fruit", "Apple"}, {"comma", ", "}});
  j.addLanguage("ja", {{"fruit", "りんご"}, {"comma", "、"}});
  // The separator is looked up at resolve time like the items, so one joined text reads ", " in
  // English and "、" in Japanese. The braces in the plain "{gap}" must come through the join
  // unchanged.
  const Text list = rt::joinTexts({Text::of("fruit"), Text::plain("{gap}"), Text::plain("3")}, Text::of("comma"));
  EXPECT_EQ(j.resolve(list), "Apple, {gap}, 3");
  j.setLanguage("ja");
  EXPECT_EQ(j.resolve(list), "りんご、{gap}、3");
  // A placeholder with no value stays as written; a braced word that is no placeholder too.
  EXPECT_EQ(rt::fillPlaceholders("{a} {b} {C} {}", {{"a", "x"}}), "x {b} {C} {}");
  // Names come in order of first appearance, and a repeat is left out: room, item, room gives
  // room, item.
  EXPECT_EQ(rt::placeholdersOf("{room} to {item}, {room}"), std::vector<std::string>({"room", "item"}));
}

// Reads in binary mode so that no platform translates line ends inside the compiled data. A file
// that cannot be opened gives an empty string rather than an error here; readMoFile then throws on
// it.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// tests/runtime/fixtures/xx.po, compiled by msgfmt at build time.
TEST(Catalog, ReadsACompiledPoFileCountingOnlyTranslationsOfTheEnglishAsItIsNow) {
  // The reader gets the present English because a translation counts only while the English it was
  // made from still matches. Of these six keys, just "fruit" and "go" pass.
  const rt::TextTable english = {{"fruit", "Apple"},     {"tree", "Tree"},         {"leaf", "Leaf"},
                                 {"stone", "Stone now"}, {"go", "Go to {where}."}, {"bare", "Bare"}};
  const rt::TextTable table = rt::readMoFile(fileBytes(KESTRIN_BINARY_DIR "/tests/fixtures/xx.mo"), english);
  EXPECT_EQ(table, rt::TextTable({{"fruit", "Frucht"}, {"go", "Geh zu {where}."}}))
      << "fuzzy (tree), empty (leaf), of an older English (stone), without a key (bare): all missing";
  // The explicit length of 9 keeps the zero bytes and the byte after them. Built from the bare
  // literal, the string would end at the first zero, after four bytes.
  for (const std::string& bad :
       {std::string(), std::string("not a catalog at all"), std::string("\xde\x12\x04\x95\0\0\0\0\x09", 9)})
    EXPECT_THROW(rt::readMoFile(bad, english), std::runtime_error);
}

// The English table passed in with the art below. Every key named in kSymbols has to be in it, or
// loading the art throws.
const char* kTexts = R"([{"key": "title", "en": "Paused"}, {"key": "count", "en": "Hint {n} of {total}"},
                         {"key": "note", "en": "Tap to go back"}])";
// A text drawn with a shape, a counter with placeholders, a field, a literal text.
const char* kSymbols = R"([
  {"name": "Root", "layers": [{"placements": [
    {"rect": [0, 0, 100, 40], "fill": "#fff"},
    {"text": {"key": "title"}, "box": [0, 0, 100, 40]},
    {"text": {"key": "count", "args": {"n": "2", "total": "38"}}, "box": [0, 50, 200, 20], "name": "counter"},
    {"field": {"key": "note"}, "name": "hint", "box": [0, 80, 200, 20]},
    {"text": "3 1 4 5", "box": [0, 110, 100, 20], "name": "code"}]}]},
  {"name": "Later", "layers": [{"placements": [{"text": {"key": "title"}, "box": [0, 0, 100, 40]}]}]}
])";

// Collects the drawn texts depth first, in child order, and so in a fixed order the tests can
// compare as a list. What a TextField shows does not turn up here: the "hint" field is absent from
// the expected lists, so fields are checked through text() instead.
std::vector<std::string> shapeTexts(const rt::DisplayObject& o) {
  std::vector<std::string> out;
  if (auto* shape = dynamic_cast<const rt::Shape*>(&o))
    for (const rt::ShapePart& part : shape->art().parts)
      if (part.primitive->kind == rt::PrimitiveKind::Text) out.push_back(part.primitive->text);
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& child : c->children())
      for (const std::string& t : shapeTexts(*child)) out.push_back(t);
  return out;
}

TEST(Language, ASwitchChangesEveryTextAtOnceOnAndOffTheStageAndReportsTheDamage) {
  testing_support::InlineGame g;
  g.runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kSymbols, "Root", 24, kTexts), g.classes);
  // With the German table added up front, the switch below happens at once and needs no fetcher.
  g.runtime->catalog().addLanguage(
      "de", {{"title", "Pause"}, {"count", "Tipp {n} von {total}"}, {"note", "Zum Zurückgehen tippen"}});
  rt::MovieClip* root = g.start();
  ASSERT_NE(root, nullptr);
  // Made before the switch and not on the stage.
  std::shared_ptr<rt::DisplayObject> offStage = g.runtime->library().create("Later");
  // A field the code set from a key, and one it set as it stands.
  auto keyed = std::make_shared<rt::TextField>(*g.runtime, rt::Rect{0, 140, 200, 20}, rt::TextStyle{});
  // Set as a keyed text with its values, not as a finished string, so the field can be resolved
  // again in each language: "Hint 1 of 4", then "Tipp 1 von 4".
  keyed->setText(Text::of("count", {{"n", Text::plain("1")}, {"total", Text::plain("4")}}));
  auto plain = std::make_shared<rt::TextField>(*g.runtime, rt::Rect{0, 170, 200, 20}, rt::TextStyle{}, "as it stands");
  root->addChild(keyed);
  root->addChild(plain);
  g.frames(1);
  EXPECT_EQ(shapeTexts(*root), std::vector<std::string>({"Paused", "Hint 2 of 38", "3 1 4 5"}));
  // Drops the damage of the first English frame, so that what is found later comes from the
  // switch.
  g.runtime->clearDamage();

  ASSERT_TRUE(g.runtime->setLanguage("de"));
  EXPECT_EQ(g.runtime->language(), "de");
  EXPECT_EQ(shapeTexts(*root), std::vector<std::string>({"Pause", "Tipp 2 von 38", "3 1 4 5"}));
  EXPECT_EQ(root->child<rt::TextField>("hint")->text(), "Zum Zurückgehen tippen");
  EXPECT_EQ(keyed->text(), "Tipp 1 von 4");
  EXPECT_EQ(plain->text(), "as it stands");
  EXPECT_EQ(shapeTexts(*offStage), std::vector<std::string>({"Pause"}));
  // The point (50, 20) lies in the title's box, (50, 150) in the keyed field at y 140 to 160. No
  // frame is advanced after the switch, so both the texts and the damage must be up to date
  // already.
  const rt::Rect damaged = g.runtime->damage().bounds();
  EXPECT_TRUE(damaged.contains({50, 20}) && damaged.contains({50, 150})) << "the changed texts are redrawn";
  EXPECT_EQ(shapeTexts(*g.runtime->library().create("Later")), std::vector<std::string>({"Pause"}))
      << "a text made after the switch";

  // The return is false, but the fall back to English must reach the shapes and fields just as a
  // successful switch does.
  EXPECT_FALSE(g.runtime->setLanguage("xx"));
  EXPECT_EQ(shapeTexts(*root), std::vector<std::string>({"Paused", "Hint 2 of 38", "3 1 4 5"}));
  EXPECT_EQ(keyed->text(), "Hint 1 of 4");
}

TEST(Language, ATableFetchedLaterIsAskedForOnceAndShownWhenItComes) {
  testing_support::InlineGame g;
  g.runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kSymbols, "Root", 24, kTexts), g.classes);
  std::vector<std::string> asked;
  // Records the request and delivers nothing. The test plays the transport itself and hands in
  // each result through languageFetched.
  g.runtime->setLanguageFetcher([&](const std::string& code) { asked.push_back(code); });
  rt::MovieClip* root = g.start();
  ASSERT_NE(root, nullptr);
  g.frames(1);
  const std::vector<std::string> english{"Paused", "Hint 2 of 38", "3 1 4 5"};

  // Asked for once; English stays on screen meanwhile.
  g.runtime->setLanguage("de");
  g.runtime->setLanguage("de");
  EXPECT_EQ(asked, std::vector<std::string>({"de"}));
  EXPECT_EQ(g.runtime->language(), "en");
  EXPECT_EQ(shapeTexts(*root), english);

  // A failed fetch keeps English and asks again the next time.
  {
    LogCapture log;
    // An empty optional reports a failed fetch. It must also end the pending state, or the next
    // setLanguage would wait for an answer that never comes.
    g.runtime->languageFetched("de", std::nullopt);
    EXPECT_TRUE(log.has("language de: not fetched"));
  }
  // This second request is still open when English is chosen below, which is what makes the table
  // arrive too late to be shown.
  g.runtime->setLanguage("de");
  EXPECT_EQ(asked, std::vector<std::string>({"de", "de"}));

  // A table that comes after the player chose another language is kept, not shown.
  g.runtime->setLanguage("en");
  g.runtime->languageFetched("de", rt::TextTable{{"title", "Pause"}, {"count", "Tipp {n} von {total}"}});
  EXPECT_EQ(g.runtime->language(), "en");
  EXPECT_EQ(shapeTexts(*root), english);
  // Once here, a switch is at once, with no fetch.
  g.runtime->setLanguage("de");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(g.runtime->language(), "de");
  EXPECT_EQ(shapeTexts(*root), std::vector<std::string>({"Pause", "Tipp 2 von 38", "3 1 4 5"}));
  // A code that is none of the game's languages is not fetched.
  EXPECT_FALSE(g.runtime->setLanguage("xx"));
  EXPECT_EQ(asked.size(), 2u);
}

// Each case pairs broken art or texts with a part of the message it must raise. Entries are
// counted from 1 in the messages, so the second "a" is reported as text 2.
TEST(Language, TheArtMayNameOnlyKeysItsEnglishTableHas) {
  struct Case {
    const char* what;
    std::string symbols, texts, says;
  } cases[] = {
      {"an unknown key", R"([{"name": "Root", "layers": [{"placements": [{"text": {"key": "titel"}, "box": [0, 0, 9, 9]}]}]}])",
       kTexts, R"(text.key: unknown text key "titel" (did you mean "title"?))"},
      {"a key twice", R"([{"name": "Root"}])", R"([{"key": "a", "en": "A"}, {"key": "a", "en": "B"}])",
       R"(t.json: text 2 "a", key: "a" is given twice)"},
      {"no English", R"([{"name": "Root"}])", R"([{"key": "a", "en": ""}])", R"(t.json: text 1 "a", en: must not be empty)"},
  };
  for (const Case& c : cases) {
    try {
      testing_support::inlineArt(c.symbols, "Root", 24, c.texts);
      // Reached when the load did not throw. It notes the failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << " loaded";
    } catch (const rt::ArtError& e) {
      // Searches for a part of the message, so whatever the error puts before or after it does not
      // matter.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
