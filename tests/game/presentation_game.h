// A small root of the real class Ads over inline art, on the headless
// platform, with the presentation clips bound: the clips meet the game's own
// input switch and ad service without the whole house around them.
#pragma once

#include <memory>
#include <string>


#include "game/game_classes.h"
#include "game/shell/ads.h"
#include "game/ui/presentation/presentation_classes.h"
#include "platform/headless/headless_platform.h"
#include "runtime/movie_clip.h"
#include "tests/support/game_art.h"
#include "tests/support/inline_art.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class PresentationGame {
 public:
  // `rootLayers`: the layers of the ten-frame root; `symbols`: the other symbols, comma separated.
  PresentationGame(const std::string& rootLayers, const std::string& symbols) {
    game::registerShellClasses(classes_);
    game::registerPresentationClasses(classes_);
    std::string root = R"({"name": "Ads", "frames": 10, "labels": {"playpage": 2, "instrcutionpage": 3, "main": 4,
        "f1": 5, "f2": 6, "f3": 7, "f4": 8, "f5": 9, "finalpages": 10}, "layers": )" + rootLayers + "}";
    std::string all = "[" + root + (symbols.empty() ? "" : ", " + symbols) + "]";
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::make_unique<plat::CairoGraphics>(), inlineArt(all, "Ads"),
                                                         classes_, data_.str(), "x64");
    platform_->runtime().start();
  }

  rt::Runtime& runtime() { return platform_->runtime(); }
  plat::HeadlessAds& ads() { return platform_->ads(); }
  game::Ads& root() { return *dynamic_cast<game::Ads*>(runtime().root()); }
  rt::MovieClip& clip(const std::string& name) { return *root().child<rt::MovieClip>(name); }

  // Whole frames at the document rate, and plain time.
  void frames(int n) { runtime().advanceFrames(uint64_t(n)); }
  void waitUntil(double ms) { runtime().advanceTo(ms); }

  // What a tap at a stage point would reach (nullptr: nothing takes it).
  rt::DisplayObject* tapTarget(double x, double y) {
    rt::DisplayObject* t = runtime().stage().tapTarget({x, y});
    return t == &runtime().stage() ? nullptr : t;
  }

 private:
  TempDir data_;  // declared first: it goes after the platform that uses it
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

// The whole game on its own art, with the presentation clips bound.
class HouseGame {
 public:
  HouseGame() {
    game::registerGameClasses(classes_);
    game::registerPresentationClasses(classes_);
    auto graphics = std::make_unique<plat::CairoGraphics>();
    auto art = testing_support::loadGameArt();
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::move(graphics), std::move(art), classes_, data_.str(), "x64");
    platform_->runtime().start();
  }

  rt::Runtime& runtime() { return platform_->runtime(); }
  game::Ads& root() { return *dynamic_cast<game::Ads*>(runtime().root()); }
  void frames(int n) { runtime().advanceFrames(uint64_t(n)); }
  void wait(double ms) { runtime().advanceBy(ms); }

  // Whether a tap at the middle of the root child `name` reaches it (or something inside it).
  bool reachable(const std::string& name) {
    rt::DisplayObject* o = root().childByName(name);
    if (!o || !o->visible()) return false;
    rt::Rect b = o->bounds();
    rt::DisplayObject* t = runtime().stage().tapTarget({b.x + b.width / 2, b.y + b.height / 2});
    for (; t; t = t->parent())
      if (t == o) return true;
    return false;
  }
  // A player's tap on the root child `name`.
  void tap(const std::string& name) {
    rt::Rect b = root().childByName(name)->bounds();
    rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    runtime().stage().pointerDown(p);
    runtime().stage().pointerUp(p);
  }

 private:
  TempDir data_;  // declared first: it goes after the platform that uses it
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

// A tappable plain clip: a 200 x 200 square at the origin.
inline const char* kTappableSquare = R"({"name": "Square", "layers": [{"placements": [{"rect": [0, 0, 200, 200], "fill": "#888"}]}]})";

}  // namespace testing_support
