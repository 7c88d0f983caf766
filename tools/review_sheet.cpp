// review_sheet: one PNG that shows every zoomed view of every area of the
// house (inner places included) and every frame of the close-up panel, each
// with its label ("main m1", "f3 m4.m2", "panel 4"), so an artist or a
// reviewer checks the whole house in one look.
//
//   review_sheet ART_DIR OUT.png
//
// Everything is found in the art itself: the room frames' wrappers name
// their containers, containers hold areas m1, m2, ..., and an area whose
// zoomed view holds a wrapper leads to an inner place. The art is drawn as
// data, without the game's code, so each view shows what the artist made.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"
#include "runtime/container.h"
#include "runtime/library.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace {

constexpr int kColumns = 6;
constexpr double kScale = 0.25;  // of the 800 x 480 stage
constexpr int kThumbW = 200, kThumbH = 120, kLabelH = 18, kGap = 8;

struct View {
  std::string label;
  std::string symbol;
  int frame;
};

// The containers a symbol's frame places through a wrapper's params.
std::vector<std::string> wrappedContainers(const rt::Symbol& s, int frame) {
  std::vector<std::string> out;
  for (const rt::Layer& layer : s.layers)
    for (const rt::Placement& p : layer.placements)
      if (!p.primitive && p.covers(frame) && p.params.contains("dor") && p.params["dor"].is_string())
        out.push_back(p.params["dor"].get<std::string>());
  return out;
}

// Areas m1, m2, ... of a container, in number order, as (number, symbol).
std::vector<std::pair<int, std::string>> areasOf(const rt::Symbol& container) {
  std::vector<std::pair<int, std::string>> out;
  for (int n = 1;; ++n) {
    const rt::Placement* found = nullptr;
    for (const rt::Layer& layer : container.layers)
      for (const rt::Placement& p : layer.placements)
        if (!p.primitive && p.name == "m" + std::to_string(n)) found = &p;
    if (!found) return out;
    out.emplace_back(n, found->symbol);
  }
}

void addPlace(const rt::ArtLibrary& art, const std::string& container, const std::string& prefix, std::vector<View>& views) {
  const rt::Symbol* c = art.symbol(container);
  if (!c) return;
  for (const auto& [n, area] : areasOf(*c)) {
    std::string label = prefix + "m" + std::to_string(n);
    views.push_back({label, area, 2});
    if (const rt::Symbol* a = art.symbol(area))
      for (const std::string& inner : wrappedContainers(*a, 2)) addPlace(art, inner, label + ".", views);
  }
}

std::vector<View> collect(const rt::ArtLibrary& art) {
  std::vector<View> views;
  const rt::Symbol* root = art.symbol(art.root);
  if (!root) return views;
  for (int frame = 1; frame <= root->frames; ++frame) {
    std::string room = root->labelAt(frame);
    for (const std::string& container : wrappedContainers(*root, frame)) addPlace(art, container, room + " ", views);
  }
  if (const rt::Symbol* panel = art.symbol("sdfdsfds_213"))
    for (int frame = 1; frame <= panel->frames; ++frame) views.push_back({"panel " + std::to_string(frame), panel->name, frame});
  return views;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: review_sheet ART_DIR OUT.png\n";
    return 2;
  }
  plat::CairoGraphics graphics;
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(rt::folderReader(argv[1]), [&graphics](const std::vector<uint8_t>& b) { return graphics.decodeImage(b); });
  } catch (const rt::ArtError& e) {
    std::cerr << "review_sheet: " << e.what() << "\n";
    return 1;
  }
  std::vector<View> views = collect(*art);
  if (views.empty()) {
    std::cerr << "review_sheet: the art has no zoomed views and no panel\n";
    return 1;
  }

  rt::ClassRegistry noClasses;  // art only: no frame scripts run
  rt::Runtime runtime(std::move(art), noClasses, {.graphics = &graphics});
  auto sheet = std::make_shared<rt::Container>(runtime);
  rt::TextStyle style;
  style.font.size = 12;
  style.font.bold = true;
  style.color = rt::Color::fromRgb(0xf0f0f0);

  int rows = int(views.size() + kColumns - 1) / kColumns;
  for (size_t i = 0; i < views.size(); ++i) {
    double x = kGap + double(i % kColumns) * (kThumbW + kGap);
    double y = kGap + double(i / kColumns) * (kThumbH + kLabelH + kGap);
    std::shared_ptr<rt::DisplayObject> made = runtime.library().create(views[i].symbol);
    auto* clip = dynamic_cast<rt::MovieClip*>(made.get());
    if (!clip) {
      std::cerr << "review_sheet: " << views[i].label << ": no symbol " << views[i].symbol << "\n";
      return 1;
    }
    clip->gotoAndStop(views[i].frame);
    clip->setPosition(x, y + kLabelH);
    clip->setScaleX(kScale);
    clip->setScaleY(kScale);
    sheet->addChild(made);
    auto label = std::make_shared<rt::TextField>(runtime, rt::Rect{x, y, kThumbW, kLabelH}, style, views[i].label);
    sheet->addChild(label);
  }
  rt::BitmapData image(kGap + kColumns * (kThumbW + kGap), kGap + rows * (kThumbH + kLabelH + kGap), 0xff202428);
  rt::Renderer(graphics).drawInto(*sheet, image);
  std::vector<uint8_t> png = graphics.encodePng(image);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) {
    std::cerr << "review_sheet: cannot write " << argv[2] << "\n";
    return 1;
  }
  for (const View& v : views) std::cout << v.label << "\n";
  std::cout << "wrote " << views.size() << " views to " << argv[2] << "\n";
  return 0;
}
