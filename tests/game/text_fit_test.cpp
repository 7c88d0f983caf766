// Every text of the art laid out in its box with the game's fonts (cairo's
// metrics, the renderer's layout): none may overflow its box, even shrunk to
// the floor.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/text_layout.h"
#include "tests/support/game_art.h"

namespace {

struct ArtText {
  std::string where;  // symbol, layer, placement
  const rt::Primitive* primitive;
};

std::vector<ArtText> artTexts(const rt::ArtLibrary& art) {
  std::vector<ArtText> out;
  for (const auto& [name, symbol] : art.symbols)
    for (const rt::Layer& layer : symbol->layers)
      for (size_t i = 0; i < layer.placements.size(); ++i) {
        const rt::Placement& p = layer.placements[i];
        if (!p.primitive || p.primitive->text.empty()) continue;
        if (p.primitive->kind != rt::PrimitiveKind::Text && p.primitive->kind != rt::PrimitiveKind::TextField) continue;
        std::string where = name + " layer \"" + layer.name + "\" " + (p.name.empty() ? "#" + std::to_string(i) : p.name);
        out.push_back({where, p.primitive.get()});
      }
  return out;
}

// The texts that do not fit, one line each: language, where, box, the text's lines at the floor.
std::string overflows(const std::string& language, const std::vector<ArtText>& texts, rt::Graphics& graphics) {
  std::ostringstream out;
  for (const ArtText& t : texts) {
    const rt::Primitive& p = *t.primitive;
    rt::TextLayout layout = rt::layoutText(p.text, p.box, p.style, graphics);
    if (layout.fits) continue;
    out << language << ": " << t.where << ", box " << p.box.width << " x " << p.box.height << ", size "
        << p.style.font.size << ":";
    for (const std::string& line : layout.lines)
      out << " [" << line << "] " << graphics.measureText(line, layout.font).width;
    out << "\n";
  }
  return out.str();
}

TEST(TextFit, EveryTextOfTheArtFitsItsBox) {
  plat::CairoGraphics graphics;
  std::vector<ArtText> texts = artTexts(testing_support::gameArt());
  ASSERT_GT(texts.size(), 50u) << "the art's texts were not found";
  EXPECT_EQ(overflows("en", texts, graphics), "");
}

// The check itself: a text too long for its box at the floor is named.
TEST(TextFit, ATextTooLongForItsBoxIsNamed) {
  plat::CairoGraphics graphics;
  rt::Primitive p;
  p.kind = rt::PrimitiveKind::Text;
  p.box = {0, 0, 60, 16};
  p.style.font.size = 12;
  p.text = "Schlüsselbundhalterung";
  std::string found = overflows("de", {{"Sym layer \"t\" label", &p}}, graphics);
  EXPECT_NE(found.find("de: Sym layer \"t\" label, box 60 x 16"), std::string::npos) << found;
  p.box.width = 200;
  EXPECT_EQ(overflows("de", {{"Sym layer \"t\" label", &p}}, graphics), "");
}

}  // namespace
