// The monkey: plays the real game from a new game with random taps, drags,
// waits and lifecycle events, and checks after every step what must always
// hold, whatever is on screen:
//  - at most one icon of the bar is selected;
//  - input is never off for longer than the longest input-locking animation
//    (time an interstitial is up does not count: the player must close it);
//  - one play clock and one countdown: in the rooms neither counts faster
//    than once a second, and the score moves by 7 a counted second;
//  - every id of the order list is an item with its icon in the bar;
//  - a save followed by a continue in a new run brings back the same flags
//    and order list;
//  - the progress model reaches the state: every step done has what it needs
//    done too, and the bar holds what the flags say it holds; and the ending
//    can still be reached from it.
// Seeded and reproducible; a failure prints the seed, the step and the
// steps before it. Under the sanitizer build a report ends the run too.
//
//   monkey [--steps N] [--seed S] [--art DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apps/kestrin/headless_driver.h"
#include "game/game_classes.h"
#include "game/progress/hint.h"
#include "game/progress/repair.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art_loader.h"
#include "tests/support/game_art.h"
#include "runtime/container.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"

namespace {

namespace fs = std::filesystem;

// Longer than any animation that turns input off (the intro, an item's flight, a zoom, the
// ad break's own animation), in game time.
constexpr double kLongestLockMs = 30000;
constexpr int kSaveCheckEvery = 2500;

struct Failure {
  std::string what;
};

class Monkey {
 public:
  Monkey(uint64_t seed, std::string artDir) : seed_(seed), random_(seed), artDir_(std::move(artDir)) {
    game::registerGameClasses(classes_);
    std::string pattern = (fs::temp_directory_path() / "kestrin-monkey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    data_ = pattern;
  }
  ~Monkey() {
    platform_.reset();
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  int run(int steps) {
    try {
      startRun();
      for (step_ = 1; step_ <= steps; ++step_) {
        act();
        check();
        if (step_ % kSaveCheckEvery == 0) saveAndContinue();
      }
    } catch (const Failure& f) {
      rt::MovieClip* top = platform_ ? platform_->runtime().root() : nullptr;
      std::cerr << "monkey: seed " << seed_ << ", step " << step_ << " (on \"" << (top ? top->currentLabel() : "")
                << "\"): " << f.what << "\nthe steps before it:\n";
      for (const std::string& s : history_) std::cerr << "  " << s << "\n";
      return 1;
    }
    std::cout << "monkey: seed " << seed_ << ": " << steps << " steps, " << runs_ << " runs, " << taps_ << " taps, "
              << drags_ << " drags, " << lifecycle_ << " lifecycle events, " << saves_ << " saves continued: all held\n";
    return 0;
  }

 private:
  rt::Runtime& runtime() { return platform_->runtime(); }
  game::Ads& root() {
    auto* r = dynamic_cast<game::Ads*>(runtime().root());
    if (!r) throw Failure{"the root clip is gone"};
    return *r;
  }
  double now() const { return double(platform_->runtime().scheduler().nowMicros()) / 1000; }

  void note(const std::string& s) {
    history_.push_back(s);
    if (history_.size() > 25) history_.pop_front();
  }

  void startRun() {
    platform_.reset();
    auto graphics = std::make_unique<plat::CairoGraphics>();
    // Read and checked once; every run after the first starts from a copy.
    if (!art_)
      art_ = rt::loadArt(rt::folderReader(artDir_),
                         [g = graphics.get()](const std::vector<uint8_t>& bytes) { return g->decodeImage(bytes); });
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::move(graphics), testing_support::copyArt(*art_), classes_,
                                                         data_.string(), "ARM");
    if (!runtime().start()) throw Failure{"the game did not start"};
    runtime().post([this] { runtime().application().raise(rt::AppEvent::Invoke); });
    runtime().advanceBy(0);
    ++runs_;
    offSince_ = -1;
    last_ = {};
  }

  template <class T>
  T pick(T lo, T hi) {
    if constexpr (std::is_integral_v<T>) return std::uniform_int_distribution<T>(lo, hi)(random_);
    else return std::uniform_real_distribution<T>(lo, hi)(random_);
  }

  // Somewhere a player might touch: mostly the middle of something drawn, sometimes anywhere.
  rt::Point target() {
    const rt::StageInfo& s = runtime().stageInfo();
    if (pick(0, 9) < 4) return {pick(0.0, double(s.width)), pick(0.0, double(s.height))};
    std::vector<rt::DisplayObject*> shown;
    std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
      if (!o.visible()) return;
      shown.push_back(&o);
      if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (const auto& kid : c->children()) walk(*kid);
    };
    walk(*runtime().root());
    for (size_t tries = 0; tries < 8 && !shown.empty(); ++tries) {
      rt::Rect b = shown[pick<size_t>(0, shown.size() - 1)]->bounds();
      if (b.empty() || !std::isfinite(b.x + b.width + b.y + b.height)) continue;
      rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
      if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) return p;
    }
    return {pick(0.0, double(s.width)), pick(0.0, double(s.height))};
  }

  static std::string at(rt::Point p) {
    std::ostringstream s;
    s << std::lround(p.x) << " " << std::lround(p.y);
    return s.str();
  }

  void act() {
    rt::Stage& stage = runtime().stage();
    int roll = pick(0, 99);
    if (roll < 55) {
      rt::Point p = target();
      note("tap " + at(p));
      stage.pointerDown(p);
      stage.pointerUp(p);
      ++taps_;
    } else if (roll < 70) {
      rt::Point from = target(), to = target();
      note("drag " + at(from) + " to " + at(to));
      stage.pointerDown(from);
      int steps = pick(1, 12);
      for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        stage.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        runtime().advanceFrames(1);
      }
      stage.pointerUp(to);
      ++drags_;
    } else if (roll < 88) {
      double ms = pick(0, 9) < 8 ? pick(0.0, 1500.0) : pick(1500.0, 12000.0);
      note("wait " + std::to_string(std::lround(ms)));
      runtime().advanceBy(ms);
    } else if (roll < 94) {
      ++lifecycle_;
      int kind = pick(0, 3);
      auto raise = [this](std::initializer_list<rt::AppEvent> events) {
        for (rt::AppEvent e : events) runtime().post([this, e] { runtime().application().raise(e); });
        runtime().advanceBy(0);
      };
      if (kind == 0) {
        note("back key");
        raise({rt::AppEvent::BackKey});
      } else {
        double away = pick(0.0, 5000.0);
        note("deactivate, " + std::to_string(std::lround(away)) + " ms away, activate");
        raise({rt::AppEvent::Deactivate, rt::AppEvent::StageDeactivate});
        runtime().advanceBy(away);
        raise({rt::AppEvent::Activate, rt::AppEvent::StageActivate});
      }
    } else if (roll < 97) {
      bool on = pick(0, 1) == 1;
      note(std::string("network ") + (on ? "on" : "off"));
      platform_->network().setOnline(on);
      runtime().advanceBy(0);
    } else {
      note("close an interstitial");
      platform_->ads().dismiss();
      runtime().advanceBy(0);
    }
    runtime().advanceFrames(1);
    if (platform_->exitRequested()) {
      note("the game exited; started again");
      startRun();
    }
  }

  struct Clock {
    bool valid = false;
    double at = 0;
    int seconds = 0, score = 0;
    double countdown = 0;
    int frame = 0;
  };

  // The main timeline's room frames; elsewhere (the title's continue, the final screen's play
  // again) the clock may rightly jump to a saved value or back to 0.
  static bool inRooms(int frame) { return frame >= 4 && frame <= 9; }

  void check() {
    game::Ads& r = root();
    const double t = now();

    int selected = 0;
    for (int id = 1; id <= 82; ++id)
      if (r.inventory.selected(id)) ++selected;
    if (selected > 1) throw Failure{std::to_string(selected) + " icons are selected"};

    if (r.inputOn() || platform_->ads().dismiss()) {
      offSince_ = -1;  // a showing interstitial is closed as a player would, and its time not counted
    } else if (offSince_ < 0) {
      offSince_ = t;
    } else if (t - offSince_ > kLongestLockMs) {
      throw Failure{"input has been off for " + std::to_string(std::lround(t - offSince_)) + " ms"};
    }

    if (last_.valid && inRooms(last_.frame) && inRooms(r.currentFrame()) && r.timerunss >= last_.seconds) {
      double allowed = std::ceil((t - last_.at) / 1000) + 1;
      int counted = r.timerunss - last_.seconds;
      if (counted > allowed) {
        throw Failure{"the play clock counted " + std::to_string(counted) + " seconds in " +
                      std::to_string(std::lround(t - last_.at)) + " ms"};
      }
      if (r.score - last_.score != 7 * counted) {
        throw Failure{"the score moved by " + std::to_string(r.score - last_.score) + " over " + std::to_string(counted) +
                      " counted seconds"};
      }
      if (r.timeCnt <= last_.countdown && last_.countdown - r.timeCnt > allowed) {
        throw Failure{"the countdown fell by " + std::to_string(last_.countdown - r.timeCnt) + " in " +
                      std::to_string(std::lround(t - last_.at)) + " ms"};
      }
    }
    last_ = {true, t, r.timerunss, r.score, r.timeCnt, r.currentFrame()};

    for (int id : r.array) {
      if (id < 1 || id > 82) throw Failure{"the order list holds " + std::to_string(id)};
      if (r.inventory.bar() && !r.inventory.icon(id)) throw Failure{"item " + std::to_string(id) + " has no icon"};
    }
    if (inRooms(r.currentFrame())) checkModel(r);
  }

  // A state the model cannot reach is a fault of the model or of the game;
  // one from which the ending cannot be reached is a soft-lock.
  void checkModel(game::Ads& r) {
    namespace gp = game::progress;
    const gp::State state = gp::liveState(r);
    if (state == lastModelState_) return;
    lastModelState_ = state;
    if (!gp::routeFrom(state)) throw Failure{"soft-lock: the model finds no way to the ending from here"};
    const auto& rows = gp::steps();
    for (const gp::Step& done : rows) {
      if (!gp::done(done, state)) continue;
      // Done by this row or by another with the same effects (a pick-up offered in two places).
      const bool explained = std::any_of(rows.begin(), rows.end(), [&](const gp::Step& s) {
        return s.sets == done.sets &&
               std::all_of(s.needs.begin(), s.needs.end(), [&](const std::string& f) { return state.has(f); });
      });
      if (!explained) throw Failure{"the model cannot reach this state: " + done.sets.front() + " is set before what it needs"};
    }
    gp::SavedProgress saved{.flags = state.flags, .order = r.array, .stackCount = int(game::MyVar::IconCount)};
    std::string changes;
    for (const std::string& c : gp::repair(saved)) changes += " " + c;
    if (!changes.empty()) throw Failure{"the model cannot reach this bar:" + changes};
  }

  // Saves, starts the application again and continues from the title.
  void saveAndContinue() {
    game::Ads& r = root();
    if (!r.once) return;
    note("save, start again, continue");
    r.saveFun();
    std::vector<std::pair<std::string, game::MyVar::Value>> flags;
    for (const std::string& name : game::MyVar::savedNames()) flags.emplace_back(name, *game::MyVar::get(name));
    const std::vector<int> order = r.array;

    startRun();
    std::ostringstream out;
    std::istringstream in("wait 5000\nframes 251\ntap loadbtn\nwait 100\n");
    app::Driver driver(*platform_, out);
    app::addGameCommands(driver, *platform_);
    if (driver.run(in) != 0 || out.str().find("note:") != std::string::npos)
      throw Failure{"continuing the saved game went wrong: " + out.str()};
    for (const auto& [name, value] : flags) {
      if (*game::MyVar::get(name) != value) throw Failure{"the flag " + name + " came back changed"};
    }
    if (root().array != order) throw Failure{"the order list came back changed"};
    ++saves_;
    last_ = {};
  }

  uint64_t seed_;
  std::mt19937_64 random_;
  std::string artDir_;
  std::unique_ptr<rt::ArtLibrary> art_;
  fs::path data_;
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::deque<std::string> history_;
  int step_ = 0;
  double offSince_ = -1;
  Clock last_;
  game::progress::State lastModelState_;
  int runs_ = 0, taps_ = 0, drags_ = 0, lifecycle_ = 0, saves_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int steps = 100000;
  uint64_t seed = 1;
  std::string art = KESTRIN_SOURCE_DIR "/art";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--steps") steps = std::atoi(value.c_str());
    else if (flag == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (flag == "--art") art = value;
    else {
      std::cerr << "usage: monkey [--steps N] [--seed S] [--art DIR]\n";
      return 2;
    }
  }
  if (steps < 1) {
    std::cerr << "monkey: --steps takes a number of 1 or more\n";
    return 2;
  }
  try {
    Monkey monkey(seed, art);
    return monkey.run(steps);
  } catch (const std::exception& e) {
    std::cerr << "monkey: seed " << seed << ": " << e.what() << "\n";
    return 1;
  }
}
