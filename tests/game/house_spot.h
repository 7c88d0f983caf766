// A headless game over the real art whose root is cut down to the bar's clips
// and one scene clip under test on the room frames, so a clip meets the real
// inventory bar, input switch and flags without the rest of the house. Extra
// symbols (a wrapper chain, a stand-in clip) can be written inline.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_classes.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_art.h"
#include "tests/support/inline_art.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class HouseSpot {
 public:
  // `spot`: the symbol placed as the root child "spot" on frame 4 ("main").
  // `inlineSymbols`: a JSON array of further symbols, the spot among them, that use
  // only each other; `bind` may add classes.
  explicit HouseSpot(const char* spot, const std::string& inlineSymbols = "[]",
                       const std::function<void(rt::ClassRegistry&)>& bind = {}) : HouseSpot(spot, false, inlineSymbols, bind) {}

  // The spot inside a zoom chain as the house nests it: a wrapper holding the
  // zoom back button `Down_btn` and its container `dor`, an area `m1`, the clip.
  static HouseSpot zoomed(const char* spot, const std::string& inlineSymbols = "[]") {
    return HouseSpot(spot, true, inlineSymbols, {});
  }

  HouseSpot(const char* spot, bool zoomed, const std::string& inlineSymbols,
              const std::function<void(rt::ClassRegistry&)>& bind)
      : zoomed_(zoomed) {
    game::registerGameClasses(classes_);
    if (bind) bind(classes_);
    auto graphics = std::make_unique<plat::CairoGraphics>();
    auto art = testing_support::loadGameArt();
    if (inlineSymbols != "[]") {
      auto extra = inlineArt(inlineSymbols, spot);
      for (auto& [name, symbol] : extra->symbols) art->symbols[name] = std::move(symbol);
    }
    auto& root = art->symbols.at(art->root);
    root = cutDownRoot(*root, zoomed ? "TestZoomWrapper" : spot);
    if (zoomed) {
      art->symbols["TestZoomWrapper"] = holder("TestZoomWrapper", {{"CloseUpBack", "Down_btn"}, {"TestZoomContainer", "dor"}});
      art->symbols["TestZoomContainer"] = holder("TestZoomContainer", {{"TestZoomArea", "m1"}});
      art->symbols["TestZoomArea"] = holder("TestZoomArea", {{spot, "clip"}});
    }
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::move(graphics), std::move(art), classes_, data_.str(), "x64");
    platform_->runtime().start();
    root_ = dynamic_cast<game::Ads*>(platform_->runtime().root());
    if (!root_) throw std::runtime_error("the root is not the game's root clip");
    root_->gotoAndStop("main");
  }

  game::Ads& root() { return *root_; }
  rt::Runtime& runtime() { return platform_->runtime(); }
  rt::MovieClip& spot() {
    auto* top = root_->child<rt::MovieClip>("spot");
    if (!zoomed_) return *top;
    return *top->child<rt::Container>("dor")->child<rt::Container>("m1")->child<rt::MovieClip>("clip");
  }
  // The wrapper's zoom back button (zoomed games only).
  rt::DisplayObject& zoomBack() { return *root_->child<rt::Container>("spot")->childByName("Down_btn"); }
  // A descendant of the spot by a dotted path ("ss.mm"); nullptr when absent.
  rt::DisplayObject* find(const std::string& path) {
    rt::DisplayObject* at = &spot();
    size_t from = 0;
    while (at && from <= path.size()) {
      size_t dot = path.find('.', from);
      auto* c = dynamic_cast<rt::Container*>(at);
      at = c ? c->childByName(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from)) : nullptr;
      if (dot == std::string::npos) break;
      from = dot + 1;
    }
    return at;
  }
  rt::MovieClip* clip(const std::string& path) { return dynamic_cast<rt::MovieClip*>(find(path)); }

  // A player's tap (down and up) at the middle of a child of the spot.
  void tap(const std::string& path) {
    rt::DisplayObject* o = find(path);
    ASSERT_NE(o, nullptr) << "no " << path;
    rt::Rect b = o->bounds();
    rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    runtime().stage().pointerDown(p);
    runtime().stage().pointerUp(p);
  }
  // Whether a tap at the middle of `path` would reach it (or something inside it).
  bool reachable(const std::string& path) {
    rt::DisplayObject* o = find(path);
    if (!o || !o->visible()) return false;
    rt::Rect b = o->bounds();
    for (rt::DisplayObject* t = runtime().stage().tapTarget({b.x + b.width / 2, b.y + b.height / 2}); t; t = t->parent())
      if (t == o) return true;
    return false;
  }

  // Leaves the room and comes back: every scene clip is made afresh, as on a later visit.
  void revisit() {
    root_->gotoAndStop("f1");
    root_->gotoAndStop("main");
  }
  // An item taken earlier, landed in the bar.
  void hold(int id) {
    root_->inventory.subtakeInv(id);
    wait(400);
  }
  void select(int id) { root_->inventory.pannalscontentclicks(*root_->inventory.icon(id)); }
  void frames(int n) { runtime().advanceFrames(uint64_t(n)); }
  void wait(double ms) { runtime().advanceBy(ms); }

 private:
  // A one-frame clip holding the named symbols at the origin.
  static std::unique_ptr<rt::Symbol> holder(const char* name, std::vector<std::pair<const char*, const char*>> children) {
    auto s = std::make_unique<rt::Symbol>();
    s->name = name;
    rt::Layer layer;
    for (auto [symbol, instance] : children) {
      rt::Placement p;
      p.name = instance;
      p.symbol = symbol;
      p.keys = {rt::Keyframe{1, rt::Transform{}}};
      layer.placements.push_back(std::move(p));
    }
    s->layers.push_back(std::move(layer));
    rt::finishSymbol(*s);
    return s;
  }

  static std::unique_ptr<rt::Symbol> cutDownRoot(const rt::Symbol& real, const char* spot) {
    auto root = std::make_unique<rt::Symbol>();
    root->name = real.name;
    root->frames = real.frames;
    root->labels = real.labels;
    rt::Layer layer;
    auto place = [&](const char* symbol, const char* name, int lastFrame) {
      rt::Placement p;
      p.firstFrame = 4;
      p.lastFrame = lastFrame;
      p.name = name;
      p.symbol = symbol;
      p.keys = {rt::Keyframe{4, rt::Transform{}}};
      layer.placements.push_back(std::move(p));
    };
    place(spot, "spot", 4);
    place("InventoryBar", "pannals", 9);
    place("ItemCaptions", "ntxt", 9);
    place("FlyingPicture", "called", 9);
    root->layers.push_back(std::move(layer));
    rt::finishSymbol(*root);
    return root;
  }

  TempDir data_;  // declared first: it goes after the platform that uses it
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  game::Ads* root_ = nullptr;
  bool zoomed_ = false;
};

}  // namespace testing_support
