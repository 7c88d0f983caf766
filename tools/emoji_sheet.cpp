// emoji_sheet ART_DIR OUT.png OUT.json
//
// Draws every emoji the art's symbols use with the desktop's emoji font into
// one picture, for the browser build: a phone's own emoji font draws other
// pictures at other sizes, so the page draws these instead. The JSON gives
// each glyph's cell in the sheet, its pen position in the cell and its
// advance per em, and the ascent and descent per em of every font family the
// desktop uses, so the page measures text as the desktop does.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/cairo/cairo_graphics.h"
#include "platform/cairo/cairo_painter.h"

namespace {

constexpr double kEm = 96;       // pixels per em in the sheet
constexpr int kSheetWidth = 1024;
constexpr int kPad = 2;          // around each cell, so scaled glyphs never bleed into their neighbours

void collect(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (key == "emoji" && value.is_string()) out.insert(plat::cleanText(value.get<std::string>()));
      collect(value, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) collect(v, out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: emoji_sheet ART_DIR OUT.png OUT.json\n";
    return 2;
  }
  std::set<std::string> glyphs;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    try {
      collect(nlohmann::json::parse(in), glyphs);
    } catch (const nlohmann::json::exception& e) {
      std::cerr << "emoji_sheet: " << entry.path().string() << ": " << e.what() << "\n";
      return 1;
    }
  }
  glyphs.erase("");

  plat::CairoGraphics graphics;
  rt::Font emoji{"emoji", kEm, false, false};
  rt::TextMetrics line = graphics.measureText("", emoji);
  int cellHeight = int(std::ceil(line.ascent + line.descent)) + 2 * kPad;

  // Rows of cells, left to right.
  struct Cell {
    std::string text;
    int x, y, w;
    double advance;
  };
  std::vector<Cell> cells;
  int x = 0, y = 0;
  for (const std::string& g : glyphs) {
    double advance = graphics.measureText(g, emoji).width;
    int w = int(std::ceil(advance)) + 2 * kPad;
    if (x + w > kSheetWidth) {
      x = 0;
      y += cellHeight;
    }
    cells.push_back({g, x, y, w, advance});
    x += w;
  }
  rt::BitmapData sheet(kSheetWidth, std::max(1, y + cellHeight));
  {
    auto painter = graphics.painterFor(sheet);
    for (const Cell& c : cells)
      painter->fillText(c.text, emoji, rt::Color{}, rt::TextAlign::Left, c.x + kPad, c.y + kPad + line.ascent);
  }

  nlohmann::json out;
  out["em"] = kEm;
  for (const Cell& c : cells)
    out["glyphs"][c.text] = {{"x", c.x}, {"y", c.y}, {"w", c.w}, {"h", cellHeight}, {"left", -kPad},
                             {"top", kPad + line.ascent}, {"advance", c.advance / kEm}};
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Noto Sans CJK JP", "Noto Sans CJK SC", "emoji"}) {
    rt::TextMetrics m = graphics.measureText("", rt::Font{family, 100, false, false});
    out["fonts"][family] = {{"ascent", m.ascent / 100}, {"descent", m.descent / 100}};
  }
  std::vector<uint8_t> png = graphics.encodePng(sheet);
  std::ofstream(argv[2], std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  std::ofstream(argv[3]) << out.dump() << "\n";
  std::cout << "emoji_sheet: " << cells.size() << " glyphs, " << sheet.width() << " x " << sheet.height() << "\n";
  return png.empty() ? 1 : 0;
}
