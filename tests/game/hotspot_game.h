// A small root of the real class Ads over inline art, with an inventory bar
// of 82 icons and one scene clip under test: the clip lies as "spot" in an
// "area" of a zoom container "dor" inside a wrapper with its own `Down_btn`,
// so the clip reaches the wrapper three levels up as it does in the house.
// Frame 4 of the root holds it; frame 5 is a second room, for later visits.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/game_classes.h"
#include "game/inventory/still_clip.h"
#include "game/shell/ads.h"
#include "platform/headless/headless_platform.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"
#include "tests/support/inline_art.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// A symbol of `frames` frames with labels and 40 x 40 tappable children, each
// placed over a span; children stand side by side so that a tap reaches one.
struct SpotChild {
  std::string name;
  int first = 1, last = 1;
  std::string symbol = "Part";
};

inline std::string spotArt(const std::string& name, int frames, const std::map<std::string, int>& labels,
                           const std::vector<SpotChild>& children) {
  std::string json = R"({"name": ")" + name + R"(", "frames": )" + std::to_string(frames) + R"(, "labels": {)";
  bool first = true;
  for (const auto& [label, frame] : labels) {
    json += (first ? "" : ", ") + ("\"" + label + "\": " + std::to_string(frame));
    first = false;
  }
  json += R"(}, "layers": [{"placements": [)";
  for (size_t i = 0; i < children.size(); ++i) {
    const SpotChild& c = children[i];
    json += (i ? ", " : "") + (R"({"symbol": ")" + c.symbol + R"(", "name": ")" + c.name + R"(", "frames": [)" +
                               std::to_string(c.first) + ", " + std::to_string(c.last) +
                               R"(], "x": )" + std::to_string(300 + 50 * (i % 8)) + R"(, "y": )" +
                               std::to_string(60 + 50 * (i / 8)) + "}");
  }
  return json + "]}]}";
}

class HotspotGame {
 public:
  // `symbols`: the clip under test, called `spotSymbol`, and whatever it uses, comma separated.
  HotspotGame(const std::string& spotSymbol, const std::string& symbols) {
    game::registerGameClasses(classes_);
    classes_.bind<game::StillClip>("Holder");
    std::string icons, slots;
    for (int id = 1; id <= 82; ++id)
      icons += R"(, {"symbol": "Icon", "name": "md)" + std::to_string(id) + R"(", "x": -100})";
    for (int k = 0; k < 40; ++k)
      slots += std::string(k ? ", " : "") + R"({"symbol": "Slot", "name": "nn)" + std::to_string(k) + R"(", "x": 45, "y": )" +
               std::to_string(84 + 50 * k) + "}";
    std::string all = R"([
      {"name": "Ads", "frames": 10, "labels": {"playpage": 2, "instrcutionpage": 3, "main": 4, "f1": 5, "f2": 6,
        "f3": 7, "f4": 8, "f5": 9, "finalpages": 10}, "layers": [
        {"placements": [{"symbol": "Wrapper", "name": "wrapper", "frames": 4}]},
        {"placements": [{"symbol": "Bar", "name": "pannals", "frames": [4, 9]}]}]},
      {"name": "Wrapper", "layers": [{"placements": [{"symbol": "Holder", "name": "dor"},
        {"symbol": "Part", "name": "Down_btn", "x": 740, "y": 10}]}]},
      {"name": "Holder", "frames": 6, "layers": [{"placements": [{"symbol": "Area", "name": "area"}]}]},
      {"name": "Area", "frames": 6, "layers": [{"placements": [{"symbol": ")" + spotSymbol + R"(", "name": "spot"}]}]},
      {"name": "Bar", "layers": [{"placements": [{"symbol": "Content", "name": "content"}]}]},
      {"name": "Content", "layers": [{"placements": [)" + slots + icons + R"(]}]},
      {"name": "Slot", "frames": 2},
      {"name": "Icon", "frames": 2, "layers": [{"placements": [{"rect": [-20, -20, 40, 40], "fill": "#888"}]}]},
      {"name": "Part", "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#888"}]}]}, )" + symbols + "]";
    classes_.bind<game::StillClip>("Area");
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::make_unique<plat::CairoGraphics>(), inlineArt(all, "Ads"),
                                                         classes_, data_.str(), "x64");
    platform_->runtime().start();
    root().gotoAndStop("main");
  }

  rt::Runtime& runtime() { return platform_->runtime(); }
  game::Ads& root() { return *dynamic_cast<game::Ads*>(runtime().root()); }
  rt::MovieClip* wrapper() { return root().child<rt::MovieClip>("wrapper"); }
  rt::MovieClip* area() {
    rt::MovieClip* w = wrapper();
    rt::MovieClip* dor = w ? w->child<rt::MovieClip>("dor") : nullptr;
    return dor ? dor->child<rt::MovieClip>("area") : nullptr;
  }
  // The clip under test as this visit made it.
  rt::MovieClip& spot() { return *area()->child<rt::MovieClip>("spot"); }
  rt::DisplayObject* part(const std::string& name) { return spot().childByName(name); }

  // The item enters the bar (no flying picture here: input is on again at once).
  void give(int id) { root().inventory.subtakeInv(id); }
  void select(int id) { root().inventory.pannalscontentclicks(*root().inventory.icon(id)); }
  bool held(int id) const {
    const std::vector<int>& order = const_cast<HotspotGame*>(this)->root().array;
    return std::find(order.begin(), order.end(), id) != order.end();
  }
  // A player's tap on a child of the clip, through the stage and the input switch.
  void tap(const std::string& name) {
    rt::DisplayObject* o = part(name);
    ASSERT_NE(o, nullptr) << name;
    rt::Rect b = o->bounds();
    rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    runtime().stage().pointerDown(p);
    runtime().stage().pointerUp(p);
  }
  // Whether a tap on the child would reach it (its input on, a handler on it).
  bool offered(const std::string& name) {
    rt::DisplayObject* o = part(name);
    return o && o->visible() && o->buttonMode();
  }
  void frames(int n) { runtime().advanceFrames(uint64_t(n)); }
  // The game's own sounds, read from art/sounds, so that what plays shows in sounding().
  void loadSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      std::ifstream f(std::string(KESTRIN_SOURCE_DIR) + "/art/sounds/" + name + ".wav", std::ios::binary);
      ASSERT_TRUE(runtime().sound().add(name, {std::istreambuf_iterator<char>(f), {}})) << name;
    }
  }
  std::vector<std::string> sounding() { return runtime().sound().sounding(); }
  // Leaves the room and comes back: the clip is made afresh.
  void revisit() {
    root().gotoAndStop("f1");
    root().gotoAndStop("main");
  }

 private:
  TempDir data_;  // declared first: it goes after the platform that uses it
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

}  // namespace testing_support
