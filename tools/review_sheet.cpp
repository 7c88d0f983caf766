// review_sheet: one PNG that shows every zoomed view of every area of the
// house (inner places included) and every frame of the close-up panel, each
// with its label ("main m1", "f3 m4.m2", "panel 4"), so an artist or a
// reviewer checks the whole house in one look.
//
//   review_sheet [--lang CODE] ART_DIR OUT.png [SYMBOL@FRAME[,CHILD=FRAME|CHILD=hidden]... ...]
//
// `--lang CODE` draws every view in that language (a tag: de, pt-BR, zh-Hans), from its
// compiled table in the build's language folder; English without it.
//
// Each further argument adds one view after the house's: a symbol on a frame
// (a puzzle's later stage, say), with named children (dot paths) sent to a
// frame or hidden, to show a socket half filled: `Symbol319_809@1,d2=1,d3=hidden`.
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
#include <nlohmann/json.hpp>

#include "platform/cairo/cairo_graphics.h"
#include "platform/posix/language_folder.h"
#include "runtime/art_loader.h"
#include "runtime/container.h"
#include "runtime/languages.h"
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
  std::vector<std::pair<std::string, std::string>> children;  // dot path, frame number or "hidden"
};

// SYMBOL@FRAME[,CHILD=VALUE]...; false when the argument does not read so.
bool parseView(const std::string& arg, View& view) {
  size_t at = arg.find('@');
  if (at == 0 || at == std::string::npos) return false;
  view = {arg, arg.substr(0, at), 0, {}};
  std::string rest = arg.substr(at + 1);
  size_t comma = rest.find(',');
  try {
    size_t used = 0;
    view.frame = std::stoi(rest.substr(0, comma), &used);
    if (used != rest.substr(0, comma).size() || view.frame < 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  while (comma != std::string::npos) {
    size_t next = rest.find(',', comma + 1);
    std::string item = rest.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    size_t eq = item.find('=');
    if (eq == 0 || eq == std::string::npos || eq + 1 == item.size()) return false;
    view.children.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    comma = next;
  }
  return true;
}

// Applies a view's child settings; the first that names no child, or a bad frame, is the error.
std::string setChildren(rt::MovieClip& clip, const View& view) {
  for (const auto& [path, value] : view.children) {
    rt::DisplayObject* target = &clip;
    for (size_t from = 0; from <= path.size();) {
      size_t dot = std::min(path.find('.', from), path.size());
      auto* holder = dynamic_cast<rt::Container*>(target);
      target = holder ? holder->childByName(path.substr(from, dot - from)) : nullptr;
      if (!target) return "no child " + path;
      from = dot + 1;
    }
    if (value == "hidden") {
      target->setVisible(false);
      continue;
    }
    auto* child = dynamic_cast<rt::MovieClip*>(target);
    int frame = 0;
    try {
      frame = std::stoi(value);
    } catch (const std::exception&) {
    }
    if (!child || frame < 1 || frame > child->totalFrames()) return path + ": no frame " + value;
    child->gotoAndStop(frame);
  }
  return "";
}

// The containers a symbol's frame places through a wrapper's params.
std::vector<std::string> wrappedContainers(const rt::Symbol& s, int frame) {
  std::vector<std::string> out;
  for (const rt::Layer& layer : s.layers)
    for (const rt::Placement& p : layer.placements)
      if (!p.primitive && p.covers(frame) && p.params().contains("dor") && p.params()["dor"].is_string())
        out.push_back(p.params()["dor"].get<std::string>());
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
    views.push_back({label, area, 2, {}});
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
    for (int frame = 1; frame <= panel->frames; ++frame) views.push_back({"panel " + std::to_string(frame), panel->name, frame, {}});
  return views;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const rt::Language* language = rt::findLanguage(rt::kDefaultLanguage);
  if (args.size() >= 2 && args[0] == "--lang") {
    language = rt::findLanguage(args[1]);
    if (!language) {
      std::cerr << "review_sheet: no language \"" << args[1] << "\" (";
      for (const rt::Language& l : rt::languages()) std::cerr << (&l == rt::languages().data() ? "" : " ") << l.tag;
      std::cerr << ")\n";
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    std::cerr << "usage: review_sheet [--lang CODE] ART_DIR OUT.png [SYMBOL@FRAME[,CHILD=FRAME|CHILD=hidden]... ...]\n";
    return 2;
  }
  const std::string artDir = args[0], outFile = args[1];
  std::vector<View> extra;
  for (size_t i = 2; i < args.size(); ++i) {
    View v;
    if (!parseView(args[i], v)) {
      std::cerr << "review_sheet: " << args[i] << ": not SYMBOL@FRAME[,CHILD=FRAME|CHILD=hidden]...\n";
      return 2;
    }
    extra.push_back(v);
  }
  plat::CairoGraphics graphics;
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(rt::folderReader(artDir), [&graphics](const std::vector<uint8_t>& b) { return graphics.decodeImage(b); });
  } catch (const rt::ArtError& e) {
    std::cerr << "review_sheet: " << e.what() << "\n";
    return 1;
  }
  std::vector<View> views = collect(*art);
  views.insert(views.end(), extra.begin(), extra.end());
  if (views.empty()) {
    std::cerr << "review_sheet: the art has no zoomed views and no panel\n";
    return 1;
  }

  rt::ClassRegistry noClasses;  // art only: no frame scripts run
  rt::Runtime runtime(std::move(art), noClasses, {.graphics = &graphics});
  plat::loadLanguageFolder(runtime.catalog(), KESTRIN_LANG_DIR);
  if (!runtime.setLanguage(language->tag)) {
    std::cerr << "review_sheet: no compiled table of " << language->tag << " in " KESTRIN_LANG_DIR "\n";
    return 1;
  }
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
    if (views[i].frame > clip->totalFrames()) {
      std::cerr << "review_sheet: " << views[i].label << ": " << views[i].symbol << " has no frame " << views[i].frame << "\n";
      return 1;
    }
    clip->gotoAndStop(views[i].frame);
    if (std::string error = setChildren(*clip, views[i]); !error.empty()) {
      std::cerr << "review_sheet: " << views[i].label << ": " << error << "\n";
      return 1;
    }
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
  std::ofstream out(outFile, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) {
    std::cerr << "review_sheet: cannot write " << outFile << "\n";
    return 1;
  }
  for (const View& v : views) std::cout << v.label << "\n";
  std::cout << "wrote " << views.size() << " views to " << outFile << " in " << language->tag << "\n";
  return 0;
}
