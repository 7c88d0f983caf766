// Every text of the art, and every tier of the graded hint along the way
// through the game, in English and in every language the build compiled from
// po/, laid out in its box with the game's fonts (cairo's metrics, the
// renderer's layout): none may overflow its box, even shrunk to the floor.
#include <gtest/gtest.h>

#include <sstream>

#include "game/progress/hint.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/posix/language_folder.h"
#include "runtime/catalog.h"
#include "runtime/text_layout.h"
#include "tests/support/game_art.h"

namespace {

// A text laid out in the box of an art text.
struct Laid {
  std::string where;  // the key or the English; symbol, layer, placement
  const rt::Primitive* primitive;
  std::string text;
};

// The art's texts as they stand (English).
std::vector<Laid> artTexts(const rt::ArtLibrary& art) {
  std::vector<Laid> out;
  for (const auto& [name, symbol] : art.symbols)
    for (const rt::Layer& layer : symbol->layers)
      for (size_t i = 0; i < layer.placements.size(); ++i) {
        const rt::Placement& p = layer.placements[i];
        if (!p.primitive || p.primitive->text.empty()) continue;
        if (p.primitive->kind != rt::PrimitiveKind::Text && p.primitive->kind != rt::PrimitiveKind::TextField) continue;
        std::string where = name + " layer \"" + layer.name + "\" " + (p.name.empty() ? "#" + std::to_string(i) : p.name);
        out.push_back({"\"" + p.primitive->text + "\" in " + where, p.primitive.get(), p.primitive->text});
      }
  return out;
}

// The texts that do not fit, one line each: language, what and where, box, the lines at the floor.
std::string overflows(const std::string& language, const std::vector<Laid>& texts, rt::Graphics& graphics) {
  std::ostringstream out;
  const std::string before = rt::textLanguage();
  rt::setTextLanguage(language);
  for (const Laid& t : texts) {
    const rt::Primitive& p = *t.primitive;
    rt::TextLayout layout = rt::layoutText(t.text, p.box, p.style, graphics);
    if (layout.fits) continue;
    out << language << ": " << t.where << ", box " << p.box.width << " x " << p.box.height << ", size "
        << p.style.font.size << ":";
    for (const std::string& line : layout.lines)
      out << " [" << line << "] "
          << rt::lineWidth(line, layout, [&](const std::string& s, const rt::Font& f) { return graphics.measureText(s, f).width; });
    out << "\n";
  }
  rt::setTextLanguage(before);
  return out.str();
}

TEST(TextFit, EveryTextOfTheArtFitsItsBox) {
  plat::CairoGraphics graphics;
  std::vector<Laid> texts = artTexts(testing_support::gameArt());
  ASSERT_GT(texts.size(), 50u) << "the art's texts were not found";
  EXPECT_EQ(overflows("en", texts, graphics), "");
}

TEST(TextFit, EveryTranslationOfAnArtTextFitsItsBox) {
  // The catalogs the build compiled (po/CODE.po to lang/CODE.mo), as the game reads them.
  const rt::ArtLibrary& art = testing_support::gameArt();
  rt::Catalog catalog(art.texts);
  if (plat::loadLanguageFolder(catalog, KESTRIN_BINARY_DIR "/lang") == 0) GTEST_SKIP() << "no compiled languages";
  plat::CairoGraphics graphics;
  const std::vector<Laid> english = artTexts(art);
  std::string found;
  for (const std::string& code : catalog.languages()) {
    if (code == rt::Catalog::kEnglish) continue;
    catalog.setLanguage(code);
    std::vector<Laid> laid;
    for (const Laid& t : english)
      if (!t.primitive->source.key.empty())
        laid.push_back({t.primitive->source.key + t.where.substr(t.where.rfind("\" in ") + 1), t.primitive,
                        catalog.resolve(t.primitive->source)});
    found += overflows(code, laid, graphics);
  }
  EXPECT_EQ(found, "");
}

// The What-now page's field, which shows one tier of the graded hint at a time.
const rt::Primitive* tiersField(const rt::ArtLibrary& art) {
  for (const auto& [name, symbol] : art.symbols)
    for (const rt::Layer& layer : symbol->layers)
      for (const rt::Placement& p : layer.placements)
        if (p.name == "tiers" && p.primitive && p.primitive->kind == rt::PrimitiveKind::TextField) return p.primitive.get();
  return nullptr;
}

TEST(TextFit, EveryTierOfTheGradedHintFitsItsPageInEveryLanguage) {
  namespace gp = game::progress;
  const rt::ArtLibrary& art = testing_support::gameArt();
  const rt::Primitive* field = tiersField(art);
  ASSERT_NE(field, nullptr);
  rt::Catalog catalog(art.texts);
  plat::loadLanguageFolder(catalog, KESTRIN_BINARY_DIR "/lang");
  const gp::Places places(art);
  const gp::HintNames names(art);
  const auto route = gp::routeFrom(gp::State{});
  ASSERT_TRUE(route);
  // Each step's hint as the player gets it, asked from the Hall.
  std::vector<gp::Hint> hints;
  gp::State state;
  for (int next : *route) {
    hints.push_back(gp::hintFor(state, {.room = "main", .container = places.containerOf("main")}, places, names));
    gp::apply(gp::steps()[size_t(next)], state);
  }
  ASSERT_GT(hints.size(), 20u);
  plat::CairoGraphics graphics;
  std::string found;
  for (const std::string& code : catalog.languages()) {
    catalog.setLanguage(code);
    std::vector<Laid> laid;
    for (const gp::Hint& hint : hints)
      for (size_t t = 0; t < hint.tiers.size(); ++t)
        if (!hint.tiers[t].empty())
          laid.push_back({"tier " + std::to_string(t + 1) + " of step " + gp::steps()[size_t(hint.step)].clip, field,
                          catalog.resolve(hint.tiers[t])});
    found += overflows(code, laid, graphics);
  }
  EXPECT_EQ(found, "");
}

// The check itself: a text too long for its box at the floor is named.
TEST(TextFit, ATextTooLongForItsBoxIsNamed) {
  plat::CairoGraphics graphics;
  rt::Primitive p;
  p.kind = rt::PrimitiveKind::Text;
  p.box = {0, 0, 60, 16};
  p.style.font.size = 12;
  std::string found = overflows("de", {{"key.label in Sym", &p, "Schlüsselbundhalterung"}}, graphics);
  EXPECT_NE(found.find("de: key.label in Sym, box 60 x 16, size 12: [Schlüsselbundhalterung]"), std::string::npos)
      << found;
  p.box.width = 200;
  EXPECT_EQ(overflows("de", {{"key.label in Sym", &p, "Schlüsselbundhalterung"}}, graphics), "");
}

}  // namespace
