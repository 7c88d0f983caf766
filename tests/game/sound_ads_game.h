// A small game for the sound, settings and ad tests: the real root clip on
// inline art that holds only what those parts use (the settings button, the
// three overlays, the menu panel, the ad-break holder), headless sound that
// records every play, and the placeholder ad service counting banner requests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ad_break.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "game/ui/settings_classes.h"
#include "platform/headless/headless_ads.h"
#include "platform/headless/headless_sound.h"
#include "runtime/log.h"
#include "tests/support/log_capture.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "tests/support/inline_art.h"

namespace sound_ads {

// Every play, with where it starts and how often it repeats.
class RecordingSound : public plat::HeadlessSound {
 public:
  // The arguments as the caller gave them, before the base class acts on them.
  struct Play {
    std::string name;
    double startMs;
    int32_t loops;
  };
  using HeadlessSound::HeadlessSound;
  std::shared_ptr<rt::SoundChannel> play(const std::string& name, double startMs, int32_t loops) override {
    // Recorded before the base is called, so a request counts whatever the base makes of it.
    plays.push_back({name, startMs, loops});
    return HeadlessSound::play(name, startMs, loops);
  }
  int count(const std::string& name) const {
    int n = 0;
    // Adds 1 for each exact match. Case matters, which keeps "Button" and "button" apart.
    for (const Play& p : plays) n += p.name == name;
    return n;
  }
  std::vector<Play> plays;
};

class CountingAds : public plat::HeadlessAds {
 public:
  using HeadlessAds::HeadlessAds;
  void showBanner(rt::BannerKind kind, rt::AdHAlign h, rt::AdVAlign v) override {
    ++bannerRequests;
    // The qualified name runs the inherited behaviour. An unqualified call would enter this
    // override again without end.
    PlaceholderAds::showBanner(kind, h, v);
  }
  int bannerRequests = 0;
};

// A 16-bit mono silence of `ms` milliseconds.
inline std::vector<uint8_t> wav(double ms) {
  // One frame is one sample of two bytes: 200 ms at 8000 Hz gives 1600 frames, or 3200 bytes of
  // data.
  const uint32_t rate = 8000, frames = uint32_t(std::lround(ms * rate / 1000));
  std::vector<uint8_t> b;
  // Writes the low `n` bytes of `v`, lowest first, as WAV requires: put(8000, 4) appends 40 1F 00
  // 00 in hex.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
  };
  // The order of the calls is the header's layout. The RIFF size leaves out its own first 8 bytes:
  // 4 for "WAVE", 24 for the format chunk and 8 for the data chunk's head make 36, plus the
  // samples. For 200 ms that is 3236.
  tag("RIFF"), put(36 + frames * 2, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2);
  // After the sample rate come the bytes per second, the bytes per frame and the bits per sample,
  // then the data chunk's tag and length.
  put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2), tag("data"), put(frames * 2, 4);
  // Zero is silence in signed 16-bit samples. A 200 ms sound ends up 44 + 3200 = 3244 bytes long.
  b.resize(b.size() + frames * 2, 0);
  return b;
}

// Which ad-break animation the holder's "adv" frame carries, and how.
enum class Break { Long, Short };

inline std::string art(Break kind = Break::Long) {
  // The two kinds differ in depth as well as length. Long wraps its 132-frame `anim` in `screen`,
  // so its path is "nMc.screen.anim"; Short puts the 122-frame `anim` straight into the holder, at
  // "nMc.anim".
  const std::string advFrame = kind == Break::Long
                                   ? R"({"symbol": "AdBreakScreen", "name": "screen", "frames": 2})"
                                   : R"({"symbol": "Symbol69copy5_31", "name": "anim", "frames": 2})";
  // Root frames 4 to 9, "main" to "f5", share one set of room children. Frame 2 has only `strip`,
  // frame 3 only `soundOnly`, and frame 10 has no children. The raw string is closed and reopened
  // around `advFrame`.
  return R"([
  {"name": "Ads", "frames": 10,
   "labels": {"playpage": 2, "instrcutionpage": 3, "main": 4, "f1": 5, "f2": 6, "f3": 7, "f4": 8, "f5": 9, "finalpages": 10},
   "layers": [
     {"name": "screens", "placements": [
       {"symbol": "Symbol199copy3_485", "name": "strip", "frames": 2},
       {"symbol": "Symbol214copy_932", "name": "soundOnly", "frames": 3}]},
     {"name": "rooms", "placements": [
       {"symbol": "Button", "name": "mute_btn", "frames": [4, 9], "x": 700, "y": 0},
       {"field": "", "name": "txt1", "box": [0, 0, 40, 20], "frames": [4, 9]},
       {"symbol": "MenuPanel", "name": "menubg", "frames": [4, 9], "x": 0, "y": 300},
       {"symbol": "Symbol199_449", "name": "mute_bg", "frames": [4, 9]},
       {"symbol": "AdBreakHolder", "name": "nMc", "frames": [4, 9]}]}]},
  {"name": "Button", "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#888"}]}]},
  {"name": "Toggle", "frames": 2, "layers": [{"placements": [{"rect": [0, 0, 64, 64], "fill": "#4a4"}]}]},
  {"name": "Symbol199_449", "layers": [{"placements": [
    {"rect": [0, 0, 800, 480], "fill": "#00000080"},
    {"symbol": "Toggle", "name": "bg_snd", "x": 300, "y": 140},
    {"symbol": "Toggle", "name": "e_snd", "x": 440, "y": 140},
    {"symbol": "Button", "name": "cls", "x": 560, "y": 60}]}]},
  {"name": "Symbol199copy3_485", "layers": [{"placements": [
    {"symbol": "Toggle", "name": "bg_snd", "x": 560, "y": 400},
    {"symbol": "Toggle", "name": "e_snd", "x": 640, "y": 400},
    {"symbol": "Button", "name": "rateBtn", "x": 720, "y": 400}]}]},
  {"name": "Symbol214copy_932", "layers": [{"placements": [
    {"symbol": "Toggle", "name": "bg_snd", "x": 660, "y": 10},
    {"symbol": "Toggle", "name": "e_snd", "x": 730, "y": 10}]}]},
  {"name": "MenuPanel", "layers": [{"placements": [
    {"rect": [0, 0, 200, 100], "fill": "#ccc"},
    {"symbol": "sytrhujcopy3_927", "name": "close", "x": 150, "y": 10}]}]},
  {"name": "sytrhujcopy3_927", "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#c00"}]}]},
  {"name": "AdBreakHolder", "frames": 3, "labels": {"adv": 2, "ends": 3}, "layers": [{"placements": [)" +
         advFrame + R"(]}]},
  {"name": "AdBreakScreen", "layers": [{"placements": [{"symbol": "Symbol2copy39_34", "name": "anim"}]}]},
  {"name": "Symbol2copy39_34", "frames": 132, "layers": [{"placements": [{"rect": [200, 100, 400, 200], "fill": "#fff"}]}]},
  {"name": "Symbol69copy5_31", "frames": 122, "layers": [{"placements": [{"rect": [200, 100, 400, 200], "fill": "#fff"}]}]}
])";
}

using testing_support::LogCapture;

// Owns the services and the runtime that uses them. The runtime holds plain pointers to `sound`
// and `ads`, so both must outlive it.
class Game {
 public:
  static constexpr double kButtonMs = 200, kLowerButtonMs = 600, kMusicMs = 10000;

  explicit Game(Break kind = Break::Long, bool adsSupported = true)
      : ads([this](std::function<void()> t) {
          // The ad service is built before the runtime, so the pointer is tested at each call. A
          // task handed over while there is no runtime is dropped.
          if (runtime) runtime->post(std::move(t));
        },
              adsSupported) {
    // "Button" and "button" are two sounds, told apart by their lengths here.
    sound.add("Button", wav(kButtonMs));
    sound.add("button", wav(kLowerButtonMs));
    sound.add("object", wav(300));
    sound.add("bgSound", wav(kMusicMs));
    game::registerShellClasses(classes);
    game::registerSettingsClasses(classes);
    game::registerAdBreakClasses(classes);
    rt::Services services;
    services.sound = &sound;
    services.ads = &ads;
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(art(kind), "Ads"), classes, services);
    // Null if the art's root is not built as a game::Ads, which is why the classes are registered
    // before the runtime is made. The helpers below use `root` without a check.
    root = dynamic_cast<game::Ads*>(runtime->start());
  }
  ~Game() {
    // The runtime goes first, while the services it points to are still alive. `MyVar::so` is
    // static and would otherwise carry over into the next game in the same process.
    runtime.reset();
    game::MyVar::so.reset();
  }

  // Title, instructions, then the next button: play begins in "main", and the
  // button's click has ended. The clocks tick 10 ms after the frame ticks.
  void intoRooms() {
    root->gotoAndStop("playpage");
    root->gotoAndStop("instrcutionpage");
    wait(10);
    rt::PointerEvent e;
    // The handler is called directly with an empty event, because this art has no next button to
    // tap.
    root->nxtpage(e);
    wait(kLowerButtonMs);
  }
  // Advances by time, where frames() counts ticks. Use this one for sounds and other things
  // measured in milliseconds.
  void wait(double ms) { runtime->advanceBy(ms); }
  // Runs whole frames from the next tick on.
  void frames(int n) { runtime->advanceFrames(uint64_t(n)); }
  void tap(rt::DisplayObject& o) {
    rt::Rect b = o.bounds();
    rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    // Press and release go through the stage at one point, so whatever lies on top there gets the
    // tap, even if it is not `o`. The point is worked out beforehand because the press may change
    // the clip.
    runtime->stage().pointerDown(p);
    runtime->stage().pointerUp(p);
  }
  void tap(const std::string& path) { tap(at(path)); }
  // A child of the root by a dotted path ("mute_bg.bg_snd"); fails the test when missing.
  rt::MovieClip& at(const std::string& path) {
    rt::Container* c = root;
    rt::DisplayObject* o = nullptr;
    size_t start = 0;
    while (true) {
      size_t dot = path.find('.', start);
      // For "mute_bg.bg_snd" the first round takes "mute_bg" and the second starts at 8. With no
      // dot left, `dot - start` is a huge count and substr returns the rest of the path.
      o = c ? c->childByName(path.substr(start, dot - start)) : nullptr;
      if (!o || dot == std::string::npos) break;
      // A child that cannot hold others makes `c` null, so the next round finds nothing and the
      // walk ends in the exception below.
      c = dynamic_cast<rt::Container*>(o);
      start = dot + 1;
    }
    auto* clip = dynamic_cast<rt::MovieClip*>(o);
    if (!clip) throw std::runtime_error("no clip " + path);
    return *clip;
  }
  std::vector<std::string> sounding() const { return sound.sounding(); }
  rt::MovieClip& holder() { return at("nMc"); }

  LogCapture log;
  // The clock reads 0 until the runtime exists, as sounds are added before it is made.
  RecordingSound sound{[this] { return runtime ? runtime->now() : 0.0; }};
  CountingAds ads;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  // Belongs to the runtime and must not be used once that is reset.
  game::Ads* root = nullptr;
};

}  // namespace sound_ads
