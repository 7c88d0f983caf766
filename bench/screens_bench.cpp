// What a frame of the real game costs, screen by screen, beside baselines
// measured in the same run at the same size:
//  - one memcpy of a full frame, and one drawImage of a pre-rendered full
//    frame through the cairo painter;
//  - the snowy title's own draw calls replayed as plain blits ("the same
//    pixels blitted plainly");
// and the figures that have no baseline of their own: pixels drawn on ticks
// that change nothing, headless game seconds per wall second over a
// 30-minute session in the rooms, and the CPU an idle desktop window takes.
//
// Each screen is reached through the driver's command language, so a new
// screen is one row of kScreens. Runs five repetitions by default and prints
// the medians as ratios, each beside its goal, at the end.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cairo/cairo_painter.h"
#include "platform/desktop/sdl_app.h"
#include "runtime/log.h"
#include "runtime/renderer.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// Registers one benchmark per figure, screen and frame size, runs them through a reporter that
// keeps their medians, then prints those as ratios. The benchmark names tie the two ends together:
// registerAll builds them and printSummary looks them up by the same strings, so both must change
// together. The drawing benchmarks share one live game per screen, which is further along each
// time another benchmark has ticked it; the headless and idle-window ones start games of their
// own. Peak memory is read last, from separate processes.
const std::string kTitle = "wait 5000\nframes 251\nads dismiss\n";
const std::string kRooms = kTitle + "tap play_btn\nwait 800\ntap next_btn\nwait 1000\n";

// Adds `call subtakeInv 1` up to `call subtakeInv 20` to the way into the rooms, with a wait after
// each, so the items come one at a time and not all in one tick.
std::string twentyItems() {
  std::string s = kRooms;
  for (int id = 1; id <= 20; ++id) s += "call subtakeInv " + std::to_string(id) + "\nwait 400\n";
  return s;
}

// The name is the key of the shared session and a part of the benchmark names, so no two screens
// may have the same one.
struct Screen {
  std::string name;
  std::string script;
};

// The zoomed views: an outer one, and an inner one over its outer view.
const std::vector<Screen>& screens() {
  // Rows are also picked by position: 0 by drawImageFrame, titleBlittedPlainly and printSummary, 6
  // (f4) and 9 (pause overlay) by registerAll for the idle window. A row put in before one of
  // these shifts the index, so add new ones at the end.
  static const std::vector<Screen> table = {
      {"title (snow)", kTitle},
      {"instructions", kTitle + "tap play_btn\nwait 800\n"},
      {"main", kRooms},
      {"f1", kRooms + "tap Left_btn\nwait 1000\n"},
      {"f2", kRooms + "tap Left_btn\ntap Right_btn\nwait 1000\n"},
      {"f3", kRooms + "tap Left_btn\ntap Right_btn\ntap Right_btn\nwait 1000\n"},
      {"f4", kRooms + "tap Left_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\nwait 1000\n"},
      {"f5", kRooms + "tap Left_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\nwait 1000\n"},
      {"main, 20 items held", twentyItems()},
      {"pause overlay", kRooms + "tap mute_btn\nwait 1000\n"},
      {"main m1 zoomed", kRooms + "tap @Symbol26_123.m1\nwait 1000\n"},
      {"f3 m4.m1 zoomed", kRooms + "tap Left_btn\ntap Right_btn\ntap Right_btn\nwait 1000\ntap @Symbol39_653.m4\nwait 1000\n"
                          "tap @Symbol313_708.m1\nwait 1000\n"},
  };
  return table;
}

// str() gives "800x480" for {800, 480}; that text is both the key of a session's kept frames and
// the tail of the benchmark names.
struct Size {
  int w, h;
  std::string str() const { return std::to_string(w) + "x" + std::to_string(h); }
};
// Each size gets its own baselines, and the summary divides only figures of the same size.
const Size kSizes[] = {{800, 480}, {1920, 1080}};

// One headless game brought to a screen, with a kept frame per size.
struct Session {
  GameRun run;
  // Keyed by Size::str(). A map's entries don't move when another is added, so the reference
  // freshFrame hands out outlives the addition of a second size.
  std::map<std::string, rt::BitmapData> frames;
  // Plays the script once, when the session is made. Callers fetch the session ahead of their
  // timed loop, so the way to the screen is not in the figures.
  explicit Session(const Screen& s) {
    run.start();
    int status = 0;
    std::string out = run.run(s.script, &status);
    // A failing script is reported but doesn't end the run; the figures under this name then
    // belong to wherever the game had got to.
    if (status != 0) std::fprintf(stderr, "%s: %s\n", s.name.c_str(), out.c_str());
  }
  rt::Runtime& runtime() { return run.platform().runtime(); }
  // The size's kept frame, drawn whole and the damage taken, as a window does when it opens.
  rt::BitmapData& freshFrame(const Size& size, rt::Renderer& renderer) {
    rt::BitmapData& f = frames[size.str()];
    // Replaced even when this size has a frame already, so each run starts from pixels drawn by
    // its own renderer.
    f = rt::BitmapData(size.w, size.h);
    // Set on each call because both sizes share the game, and the other one may have left its
    // scale behind. For a stage of 400 by 240, a frame of 800x480 gives 2 across and 2 down.
    runtime().setDeviceScale(size.w / runtime().stage().stageWidth(), size.h / runtime().stage().stageHeight());
    renderer.render(runtime().stage(), runtime().stageInfo().background, f);
    // The whole frame has just been drawn, so older damage is settled. Left in place, it would be
    // drawn again by the first measured tick and counted in px_drawn.
    runtime().clearDamage();
    return f;
  }
};

// Makes the game for a screen on first use and hands back the same one from then on. The map holds
// pointers, and nothing removes them, so the reference stays good for the rest of the run.
Session& session(const Screen& s) {
  static std::map<std::string, std::unique_ptr<Session>> sessions;
  auto& slot = sessions[s.name];
  if (!slot) slot = std::make_unique<Session>(s);
  return *slot;
}

// One instance for all the benchmarks, so they share what it holds, such as the fonts passed to
// CairoPainter in drawImageFrame.
plat::CairoGraphics& graphics() {
  static plat::CairoGraphics g;
  return g;
}

// One tick, then only its damage drawn into the kept frame: a desktop frame.
// `keep` false: the renderer keeps no still part in a surface (the baseline).
void tickAndDraw(benchmark::State& state, const Screen& screen, Size size, bool keep) {
  Session& s = session(screen);
  rt::Renderer renderer(graphics());
  // Must come before freshFrame, which already draws with this renderer; otherwise that first
  // frame would be drawn under the default setting.
  renderer.setKeepSurfaces(keep);
  rt::BitmapData& frame = s.freshFrame(size, renderer);
  double pixels = 0;
  std::chrono::duration<double, std::micro> ticking{0};
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    s.runtime().advanceFrames(1);
    // Fetched before the tick's clock is read, so the cost of working out the damage goes into
    // tick_us and not into drawing. The benchmark's own time covers both.
    const rt::DamageRegion& damage = s.runtime().damage();
    ticking += std::chrono::steady_clock::now() - t0;
    for (const rt::Rect& r : renderer.render(s.runtime().stage(), s.runtime().stageInfo().background, frame, damage))
      pixels += rt::area(r);
    // Only after the draw has used it. Without this, later ticks would draw the earlier damage
    // again and the drawn area would no longer be that of one tick.
    s.runtime().clearDamage();
    benchmark::DoNotOptimize(frame.pixels());
  }
  // kAvgIterations divides the sum by the iteration count: 3000 pixels over 100 ticks are reported
  // as 30, even if one tick drew them all.
  state.counters["px_drawn"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
  state.counters["tick_us"] = benchmark::Counter(ticking.count(), benchmark::Counter::kAvgIterations);
  // Read once after the loop: what the renderer holds at the end, not an average over the ticks.
  state.counters["kept"] = double(renderer.keptSurfaces());
  state.counters["kept_px"] = double(renderer.keptPixels());
}

// One tick, then the whole frame drawn: what a repaint (expose, resize) costs.
void tickAndFullRender(benchmark::State& state, const Screen& screen, Size size) {
  Session& s = session(screen);
  rt::Renderer renderer(graphics());
  rt::BitmapData& frame = s.freshFrame(size, renderer);
  for (auto _ : state) {
    s.runtime().advanceFrames(1);
    renderer.render(s.runtime().stage(), s.runtime().stageInfo().background, frame);
    benchmark::DoNotOptimize(frame.pixels());
  }
  // The loop draws whole frames and never looks at the damage; dropping it here leaves none behind
  // in the shared session.
  s.runtime().clearDamage();
}

// Four bytes a pixel, so 1920x1080 copies 8,294,400 bytes an iteration. Both buffers are filled
// before the timing starts, which keeps the first touch of their memory out of it. DoNotOptimize
// and ClobberMemory make the compiler treat the copy as read, so it can't drop it.
void memcpyFrame(benchmark::State& state, Size size) {
  std::vector<uint32_t> a(size_t(size.w) * size_t(size.h), 0xff203040), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}

// A pre-rendered full frame (the title) drawn over the target: with cairo's
// own paint (`plain`, the figure the goals are set against), or with our
// painter, which copies a picture it knows to be opaque.
void drawImageFrame(benchmark::State& state, Size size, bool plain) {
  Session& s = session(screens()[0]);
  rt::BitmapData picture(size.w, size.h);
  rt::Renderer(graphics()).render(s.runtime().stage(), s.runtime().stageInfo().background, picture);
  rt::BitmapData target(size.w, size.h);
  // The surface borrows target's pixels and doesn't own them, so target has to outlive it. The
  // last argument is the row length in bytes: 3200 for a width of 800.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels()),
                                                                 CAIRO_FORMAT_ARGB32, size.w, size.h, size.w * 4);
  cairo_t* cr = cairo_create(surface);
  // With `plain` the painter draws through cr; otherwise it comes from the graphics, as in the
  // game, and cr stays idle. Both ways the pixels land in target.
  std::unique_ptr<rt::Painter> painter = plain ? std::make_unique<plat::CairoPainter>(cr, graphics().fonts())
                                               : graphics().painterFor(target);
  for (auto _ : state) {
    painter->drawImage(picture, {0, 0, double(size.w), double(size.h)}, false);
    benchmark::DoNotOptimize(target.pixels());
  }
  // Torn down from the user to the used: the painter was given cr, and cr draws on the surface.
  painter.reset();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// ------------------------------------------------------------ the same pixels, blitted plainly

// A painter that passes everything on and keeps each picture and text a frame draws.
class RecordingPainter final : public rt::Painter {
 public:
  // Holds the matrix and alpha in force at the call, so it can be replayed alone, without the
  // saves, restores and transforms that led up to it. The image is shared between the blits that
  // draw the same picture.
  struct Blit {
    std::shared_ptr<rt::BitmapData> image;
    rt::Rect dst;
    bool smooth;
    rt::Matrix m;
    double alpha;
  };
  struct Text {
    std::string text;
    rt::Font font;
    rt::Color color;
    rt::TextAlign align;
    double x, y;
    rt::Matrix m;
    double alpha;
  };
  // Exactly one of the two is set. Pictures and texts share one list because the order between
  // them decides what covers what; the replay takes an op without a blit to be a text.
  struct Op {
    std::optional<Blit> blit;
    std::optional<Text> text;
  };

  // Owns the inner painter but only refers to `ops`, which must outlive this object and is read
  // once it is gone.
  RecordingPainter(std::unique_ptr<rt::Painter> inner, std::vector<Op>& ops) : inner_(std::move(inner)), ops_(ops) {}

  // Keeps a second copy of the matrix and alpha stack beside the inner painter's, since the
  // recorder needs the current values at each draw.
  void save() override {
    saved_.push_back({m_, alpha_});
    inner_->save();
  }
  void restore() override {
    // A restore without a save leaves the tracked state as it is, where back() on an empty vector
    // would be undefined; the inner painter still gets the call.
    if (!saved_.empty()) {
      std::tie(m_, alpha_) = saved_.back();
      saved_.pop_back();
    }
    inner_->restore();
  }
  void transform(const rt::Matrix& m) override {
    // Current matrix on the left, new one on the right, to follow what the inner painter does with
    // the same call. m_ is therefore the full matrix, which the replay can hand to setTransform.
    m_ = m_ * m;
    inner_->transform(m);
  }
  void setTransform(const rt::Matrix& m) override {
    m_ = m;
    inner_->setTransform(m);
  }
  void setAlpha(double a) override {
    alpha_ = a;
    inner_->setAlpha(a);
  }
  // Paths, fills, strokes, clips and surfaces go through unrecorded, so neither the replay nor its
  // "draws" count includes them.
  void beginPath() override { inner_->beginPath(); }
  void moveTo(double x, double y) override { inner_->moveTo(x, y); }
  void lineTo(double x, double y) override { inner_->lineTo(x, y); }
  void quadTo(double a, double b, double x, double y) override { inner_->quadTo(a, b, x, y); }
  void cubicTo(double a, double b, double c, double d, double x, double y) override { inner_->cubicTo(a, b, c, d, x, y); }
  void closePath() override { inner_->closePath(); }
  void fill(const rt::Color& c, bool evenOdd) override { inner_->fill(c, evenOdd); }
  void stroke(const rt::Color& c, double w) override { inner_->stroke(c, w); }
  void clip() override { inner_->clip(); }
  // The string, font and colour are copied, because the references need not outlast the call.
  void fillText(const std::string& s, const rt::Font& f, const rt::Color& c, rt::TextAlign a, double x, double y) override {
    ops_.push_back({std::nullopt, Text{s, f, c, a, x, y, m_, alpha_}});
    inner_->fillText(s, f, c, a, x, y);
  }
  rt::TextMetrics measureText(const std::string& s, const rt::Font& f) override { return inner_->measureText(s, f); }
  void drawImage(const rt::BitmapData& image, const rt::Rect& dst, bool smooth) override {
    // One copy per source address: 200 flakes drawn from one bitmap make 200 ops but a single
    // copy. This relies on a picture keeping its address and its pixels for as long as this
    // painter records.
    auto& copy = copies_[&image];
    if (!copy) copy = std::make_shared<rt::BitmapData>(image);
    ops_.push_back({Blit{copy, dst, smooth, m_, alpha_}, std::nullopt});
    inner_->drawImage(image, dst, smooth);
  }
  void drawSurface(const rt::Surface& surface, const rt::Rect& part, double x, double y) override {
    inner_->drawSurface(surface, part, x, y);
  }
  void clear(const rt::Color& c) override { inner_->clear(c); }

 private:
  std::unique_ptr<rt::Painter> inner_;
  std::vector<Op>& ops_;
  rt::Matrix m_;
  double alpha_ = 1;
  std::vector<std::pair<rt::Matrix, double>> saved_;
  // Used only while recording. The ops hold shared pointers to the same copies, which keeps the
  // pictures alive after the painter has gone.
  std::map<const rt::BitmapData*, std::shared_ptr<rt::BitmapData>> copies_;
};

// Records what the frame's own painter draws; rasters and filter layers pass through.
class RecordingGraphics final : public rt::Graphics {
 public:
  // `frame` must be the very object later given to the renderer, since painterFor knows it by its
  // address and not by its size or contents.
  RecordingGraphics(rt::Graphics& inner, const rt::BitmapData& frame) : inner_(inner), frame_(frame) {}
  std::unique_ptr<rt::Painter> painterFor(rt::BitmapData& target) override {
    // Any other bitmap is one the renderer draws on the way to the frame. Recording those too
    // would replay them straight onto the target.
    if (&target != &frame_) return inner_.painterFor(target);
    return std::make_unique<RecordingPainter>(inner_.painterFor(target), ops);
  }
  std::unique_ptr<rt::Surface> makeSurface(int w, int h) override { return inner_.makeSurface(w, h); }
  std::unique_ptr<rt::Painter> painterFor(rt::Surface& target) override { return inner_.painterFor(target); }
  // Passed on so that the renderer makes the same choices as it does with the real graphics.
  bool rastersOnSurfaces() const override { return inner_.rastersOnSurfaces(); }
  rt::TextMetrics measureText(const std::string& s, const rt::Font& f) override { return inner_.measureText(s, f); }
  std::optional<rt::BitmapData> decodeImage(const std::vector<uint8_t>& b) override { return inner_.decodeImage(b); }
  std::vector<uint8_t> encodePng(const rt::BitmapData& i) override { return inner_.encodePng(i); }
  // Filled while the renderer draws and read afterwards by titleBlittedPlainly.
  std::vector<RecordingPainter::Op> ops;

 private:
  rt::Graphics& inner_;
  const rt::BitmapData& frame_;
};

// Records one frame of the title as the shared game stands, then draws that list over and over.
// The recording is outside the timed loop, and the game doesn't tick within it.
void titleBlittedPlainly(benchmark::State& state, Size size) {
  Session& s = session(screens()[0]);
  rt::BitmapData frame(size.w, size.h);
  RecordingGraphics recorder(graphics(), frame);
  rt::Renderer(recorder).render(s.runtime().stage(), s.runtime().stageInfo().background, frame);
  s.runtime().clearDamage();
  const rt::Color background = s.runtime().stageInfo().background;
  rt::BitmapData target(size.w, size.h);
  for (auto _ : state) {
    // Made and released inside the loop, so setting up and finishing a painter count as part of
    // the frame.
    auto painter = graphics().painterFor(target);
    painter->clear(background);
    for (const RecordingPainter::Op& op : recorder.ops) {
      if (op.blit) {
        // Matrix and alpha are set absolutely for each op, so nothing carries over from the one
        // before and no save or restore is needed.
        painter->setTransform(op.blit->m);
        painter->setAlpha(op.blit->alpha);
        painter->drawImage(*op.blit->image, op.blit->dst, op.blit->smooth);
      } else {
        painter->setTransform(op.text->m);
        painter->setAlpha(op.text->alpha);
        painter->fillText(op.text->text, op.text->font, op.text->color, op.text->align, op.text->x, op.text->y);
      }
    }
    painter.reset();
    benchmark::DoNotOptimize(target.pixels());
  }
  state.counters["draws"] = double(recorder.ops.size());
}

// ------------------------------------------------------------ headless and the idle window

// Thirty minutes in the rooms: walking, waiting, taking items, four ad breaks.
std::string thirtyMinutes() {
  // Nine steps of 5000 and one wait of 15000 make 60000 a minute, so 30 rounds wait 1,800,000 ms,
  // half an hour. The way into the rooms comes on top.
  std::string s = kRooms;
  const char* walk[] = {"tap Left_btn", "tap Right_btn", "tap Right_btn", "tap Right_btn", "tap Right_btn",
                        "tap Left_btn", "tap Left_btn", "tap Left_btn", "tap Left_btn"};
  for (int minute = 0; minute < 30; ++minute) {
    for (const char* step : walk) s += std::string(step) + "\nwait 5000\n";
    s += "call subtakeInv " + std::to_string(minute + 1) + "\nwait 15000\n";
  }
  return s;
}

void headlessThirtyMinutes(benchmark::State& state) {
  const std::string script = thirtyMinutes();
  double gameSeconds = 0;
  for (auto _ : state) {
    // A fresh game for each iteration, with its start kept off the clock. The script, including
    // the way into the rooms, is timed.
    state.PauseTiming();
    GameRun run;
    run.start();
    double start = run.platform().runtime().now();
    state.ResumeTiming();
    run.run(script);
    // now() counts milliseconds, hence the 1000. Taking the difference leaves out whatever the
    // clock showed after start().
    gameSeconds += (run.platform().runtime().now() - start) / 1000;
  }
  // kIsRate divides the sum by the time the library measured: 1800 game seconds in half a second
  // would be reported as 3600.
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

// CPU time of the calling thread alone: sleeping in SDL_Delay adds nothing, and neither does work
// done on other threads.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The desktop loop on a still screen (f4; the pause overlay over the Hall,
// snow falling behind it) for two seconds of real time, paced at 60 steps a
// second as run() paces it, on SDL's dummy video driver.
void idleWindow(benchmark::State& state, const Screen& screen) {
  // The 0 keeps a driver already set in the environment, so the same benchmark can be run against
  // a real display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  GameRun run;
  run.start();
  run.run(screen.script);
  std::string error;
  plat::SdlAppOptions options;
  // With vsync off, the pacing comes from the loop below alone.
  options.vsync = false;
  // Declared after `run`, so it is destroyed first; it works on the runtime that `run` holds.
  auto app = plat::SdlApp::create(run.platform().runtime(), graphics(), options, error);
  if (!app) {
    state.SkipWithError(error.c_str());
    return;
  }
  app->launch();
  app->step();  // the first, whole frame
  double cpu = 0, wall = 0;
  uint64_t drawn = 0, presented = 0;
  for (auto _ : state) {
    // The app's counters run on from its launch, so the difference is taken to leave out the
    // first, whole frame.
    uint64_t before = app->framesDrawn(), presentedBefore = app->framesPresented();
    double c0 = threadCpuSeconds();
    auto w0 = std::chrono::steady_clock::now();
    // 120 steps of 16,667 us are two seconds.
    for (int i = 0; i < 120; ++i) {
      auto frameStart = std::chrono::steady_clock::now();
      app->step();
      auto left = std::chrono::microseconds(16667) - (std::chrono::steady_clock::now() - frameStart);
      // Rounded down to whole milliseconds: a step of 1,200 us leaves 15,467 us and sleeps 15 ms.
      // The test skips the sleep after an overlong step, whose negative rest would turn into a
      // huge delay as a Uint32.
      if (left.count() > 0) SDL_Delay(Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
    }
    cpu += threadCpuSeconds() - c0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    drawn += app->framesDrawn() - before;
    presented += app->framesPresented() - presentedBefore;
  }
  // Share of one core: 0.03 s of CPU in 2 s of wall time is 1.5.
  state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
  state.counters["frames_drawn_per_s"] = wall > 0 ? double(drawn) / wall : 0;
  state.counters["presents_per_s"] = wall > 0 ? double(presented) / wall : 0;
}

// ------------------------------------------------------------ peak memory

// Runs `argv` with `env` added for `seconds`, and returns its peak resident
// size in KiB (0 when it could not be read). A program that prints a number
// and ends on its own (the empty window) gives that number instead.
long peakOf(std::vector<std::string> argv, const std::vector<std::string>& env, double seconds) {
  std::vector<char*> args, envp;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  // The spawn call wants char* but doesn't write to the strings, which is what makes the cast
  // acceptable. argv and env must both stay alive until it returns.
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) envp.push_back(*e);  // ours first: the first of a name wins
  envp.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return 0;
  // Spawned, not forked: a forked copy of this process would count our own
  // memory until it runs the program.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output goes into the pipe, and it closes the reading end, which only this
  // process uses.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  // args[0] must be a path, as posix_spawn doesn't search PATH. Failure is a nonzero return value.
  int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the writing end open, the read further down would never see the end of the
  // pipe and would hang on a child that printed nothing.
  close(out[1]);
  if (failed) {
    close(out[0]);
    return 0;
  }
  long peak = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // WNOHANG returns 0 while the child runs. Its pid means it has ended and been reaped; clearing
    // pid then keeps the kill below from hitting an unrelated process that got the same number.
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = 0;
      break;
    }
    // VmHWM is the kernel's own high-water mark, so peaks between two looks aren't lost. It goes
    // away when the program ends, hence a reading every 100 ms. From "VmHWM:  51200 kB", atol
    // skips the blanks and stops at the unit, giving 51200.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) peak = std::max(peak, std::atol(line.c_str() + 6));
    usleep(100000);
  }
  if (pid) {
    kill(pid, SIGKILL);
    // Reaps the killed child; its end of the pipe is closed by then, so the read below can finish.
    waitpid(pid, nullptr, 0);
  }
  // Zero-filled, and read one byte short, so the text is terminated for atol.
  char buf[64] = {};
  ssize_t n = read(out[0], buf, sizeof buf - 1);
  close(out[0]);
  // atol gives 0 for text that doesn't start with a number, so ordinary output leaves the sampled
  // peak as it is.
  if (n > 0 && std::atol(buf) > 0) peak = std::atol(buf);
  return peak;
}

// Both programs in the same X server: the one in DISPLAY, or an Xvfb of our own.
struct MemoryFigures {
  // Zero stands for not measured; printSummary needs both above zero before it prints a ratio.
  long empty = 0, game = 0;
  std::string display;
};

MemoryFigures measureMemory() {
  MemoryFigures m;
  pid_t xvfb = 0;
  if (const char* d = getenv("DISPLAY"); d && *d) {
    m.display = d;
  } else {
    int fds[2];
    if (pipe(fds) != 0) return m;
    xvfb = fork();
    if (xvfb == 0) {
      close(fds[0]);
      // Xvfb picks a free display and writes its number to this descriptor, which stays open
      // across the exec.
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", (char*)nullptr);
      // Reached only if Xvfb couldn't be started. _exit leaves without running this copy's exit
      // handlers or flushing the buffers it shares with the parent.
      _exit(127);
    }
    // Needed for the read to end with 0 bytes when Xvfb fails; otherwise it waits until the server
    // reports its number, so the programs start only after that.
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) {
      waitpid(xvfb, nullptr, 0);
      return m;
    }
    // "99\n" becomes ":99".
    m.display = ":" + std::to_string(std::atoi(buf));
  }
  // Stands until both programs are done. XDG_DATA_HOME and --data point there, away from the
  // user's own data.
  testing_support::TempDir data("kestrin-memory");
  std::vector<std::string> env = {"DISPLAY=" + m.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + data.str()};
  m.empty = peakOf({KESTRIN_BINARY_DIR "/bench/empty_window", "800", "480", "8"}, env, 12);
  // Nine seconds: the intro, then the snowy title.
  m.game = peakOf({KESTRIN_BINARY_DIR "/apps/kestrin", "--data", data.str()}, env, 9);
  // Stops only a server started here; one named by DISPLAY is left running. SIGTERM lets Xvfb
  // clean up after itself.
  if (xvfb) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return m;
}

// ------------------------------------------------------------ the summary

// Keeps the median (or, without repetitions, the only) time and counters of each benchmark.
class Summary final : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    double us = 0;
    std::map<std::string, double> counters;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions the library reports mean, median and deviation as runs of their own, and
      // only the median is kept. Without them, the one plain run stands in for it.
      bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
      if (!median && !single) continue;
      Figure f;
      // The time comes in the unit the benchmark was registered with: 2.5 ms becomes 2500 us.
      // Anything but milliseconds is taken as microseconds, so a benchmark in another unit needs
      // its own factor here.
      f.us = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1000 : 1);
      for (const auto& [k, c] : r.counters) f.counters[k] = c.value;
      // function_name is the registered name without the suffixes the library adds for iterations
      // or repetitions, so it matches what printSummary asks for.
      figures[r.run_name.function_name] = f;
    }
  }
  const Figure* get(const std::string& name) const {
    // Null for a benchmark that didn't run, for instance under a filter; printSummary leaves such
    // rows out.
    auto it = figures.find(name);
    return it == figures.end() ? nullptr : &it->second;
  }
  std::map<std::string, Figure> figures;
};

void printSummary(const Summary& s, const MemoryFigures& memory) {
  std::printf("\nFrame cost: medians, each beside baselines of the same size measured in this run\n");
  for (const Size& size : kSizes) {
    const Summary::Figure* copy = s.get("memcpy/" + size.str());
    const Summary::Figure* blit = s.get("drawImage/" + size.str());
    const Summary::Figure* opaque = s.get("opaque drawImage/" + size.str());
    // The rows below divide by these times, so a size without all its baselines is left out whole.
    if (!copy || !blit || !opaque) continue;
    std::printf("\n%s: one memcpy of the frame %.1f us; one drawImage of a full frame %.1f us with cairo's paint "
                "(the baseline below), %.1f us with our painter, which copies an opaque picture\n",
                size.str().c_str(), copy->us, blit->us, opaque->us);
    std::printf("  %-22s %12s %10s %10s %8s %14s %10s %6s %12s %10s\n", "screen", "tick+draw us", "x drawImg",
                "x memcpy", "goal", "tick+full us", "x drawImg", "kept", "nothing kept", "x drawImg");
    for (const Screen& screen : screens()) {
      const Summary::Figure* d = s.get("tick+draw/" + screen.name + "/" + size.str());
      const Summary::Figure* f = s.get("tick+full/" + screen.name + "/" + size.str());
      const Summary::Figure* n = s.get("tick+draw, nothing kept/" + screen.name + "/" + size.str());
      if (!d || !f || !n) continue;
      // 1200 us against a drawImage of 800 us is 1.50 and meets the goal of 2; exactly 2 still
      // does.
      double ratio = d->us / blit->us;
      std::printf("  %-22s %12.1f %10.2f %10.2f %8s %14.1f %10.2f %6g %12.1f %10.2f\n", screen.name.c_str(), d->us, ratio,
                  d->us / copy->us, ratio <= 2 ? "<=2 ok" : "<=2 MISS", f->us, f->us / blit->us, d->counters.at("kept"),
                  n->us, n->us / blit->us);
    }
    const Summary::Figure* title = s.get("tick+full/" + screens()[0].name + "/" + size.str());
    const Summary::Figure* plain = s.get("blits/title/" + size.str());
    if (title && plain)
      std::printf("  the snowy title drawn whole: %.1f us against its own %g draws blitted plainly %.1f us: %.2fx (goal <= 1.5x: %s)\n",
                  title->us, plain->counters.at("draws"), plain->us, title->us / plain->us,
                  title->us <= 1.5 * plain->us ? "ok" : "MISS");
    // These must be names from the screens table, or the lines silently disappear.
    for (const char* still : {"f4", "f5"}) {
      const Summary::Figure* d = s.get("tick+draw/" + std::string(still) + "/" + size.str());
      if (d)
        std::printf("  idle ticks on %s: %.1f us each (%.2fx drawImage), %.0f pixels drawn per tick on average (the clock's digits once a second)\n",
                    still, d->us, d->us / blit->us, d->counters.at("px_drawn"));
    }
  }
  if (const Summary::Figure* h = s.get("headless/30 minutes in the rooms"))
    std::printf("\nheadless: %.0f game seconds per wall second over 30 minutes in the rooms (goal >= 3000: %s)\n",
                h->counters.at("game_s_per_wall_s"), h->counters.at("game_s_per_wall_s") >= 3000 ? "ok" : "MISS");
  for (const char* still : {"f4", "pause overlay"})
    if (const Summary::Figure* w = s.get(std::string("idle window/") + still))
      std::printf("idle desktop window on %s: %.2f%% of a core, %.1f frames drawn and %.1f presented a second "
                  "(goals < 2%%, < 1 present: %s)\n",
                  still, w->counters.at("cpu_percent"), w->counters.at("frames_drawn_per_s"),
                  w->counters.at("presents_per_s"),
                  w->counters.at("cpu_percent") < 2 && w->counters.at("presents_per_s") < 1 ? "ok" : "MISS");
  if (memory.empty > 0 && memory.game > 0)
    std::printf("peak memory in X server %s: the game %ld KiB, an empty SDL window %ld KiB: %.2fx (goal <= 1.3x: %s)\n",
                memory.display.c_str(), memory.game, memory.empty, double(memory.game) / double(memory.empty),
                double(memory.game) <= 1.3 * double(memory.empty) ? "ok" : "MISS");
  else
    std::printf("peak memory: not measured (no X server: DISPLAY unset and no Xvfb)\n");
}

// Names are put together here exactly as printSummary looks them up; a name changed on one side
// only drops its row from the summary.
void registerAll() {
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark(("memcpy/" + size.str()).c_str(), memcpyFrame, size)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("drawImage/" + size.str()).c_str(), drawImageFrame, size, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("opaque drawImage/" + size.str()).c_str(), drawImageFrame, size, false)
        ->Unit(benchmark::kMicrosecond);
    for (const Screen& screen : screens()) {
      benchmark::RegisterBenchmark(("tick+draw/" + screen.name + "/" + size.str()).c_str(), tickAndDraw, screen, size, true)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("tick+draw, nothing kept/" + screen.name + "/" + size.str()).c_str(), tickAndDraw,
                                   screen, size, false)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("tick+full/" + screen.name + "/" + size.str()).c_str(), tickAndFullRender, screen, size)
          ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("blits/title/" + size.str()).c_str(), titleBlittedPlainly, size)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("headless/30 minutes in the rooms", headlessThirtyMinutes)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  // One iteration is already two paced seconds. Left to itself, the library would go by CPU time,
  // of which an idle window uses little, and repeat it many times over.
  benchmark::RegisterBenchmark("idle window/f4", idleWindow, screens()[6])->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("idle window/pause overlay", idleWindow, screens()[9])
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  rt::setLogSink([](const std::string&) {});  // the game's debug lines are not figures
  std::vector<char*> args(argv, argv + argc);
  // Kept as named strings because args holds pointers into their buffers.
  std::string repetitions = "--benchmark_repetitions=5", aggregates = "--benchmark_report_aggregates_only=true";
  bool given = false, skipMemory = false;
  for (int i = 1; i < argc; ++i) {
    // Compares the first 23 characters, so any "=N" after the flag matches too. A caller who sets
    // the repetitions gets neither default, so single runs are printed as well.
    given |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    skipMemory |= std::strncmp(argv[i], "--benchmark_filter", 18) == 0;  // a part of the run: no memory figure
  }
  if (!given) {
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int n = int(args.size());
  // Takes the flags it knows out of args and lowers n to match.
  benchmark::Initialize(&n, args.data());
  registerAll();
  Summary summary;
  // Summary replaces the default reporter, and being a ConsoleReporter it still prints the usual
  // table as the runs come in.
  benchmark::RunSpecifiedBenchmarks(&summary);
  MemoryFigures memory;
  if (!skipMemory) memory = measureMemory();
  printSummary(summary, memory);
  benchmark::Shutdown();
  return 0;
}
