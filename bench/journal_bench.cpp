// What a session's journal costs and gives:
//  - a desktop frame (SDL's dummy video, the real game, a finger moving every
//    frame and a tap every half second) with the journal recording, beside the
//    same frames without one, in the same run; and the journal's size per
//    minute of that play;
//  - a replay's speed, in game seconds per wall second, beside plain headless
//    play over the same stretch of game time (`frames N`).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/desktop_game.h"
#include "apps/kestrin/driver.h"
#include "apps/kestrin/headless_driver.h"
#include "apps/kestrin/journal_head.h"
#include "apps/kestrin/journal_replay.h"
#include "game/game_classes.h"
#include "platform/desktop/sdl_app.h"
#include "platform/headless/headless_browser.h"
#include "platform/headless/headless_network.h"
#include "runtime/log.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrameMs = 1000.0 / 60;

// The real game in a window on the dummy driver, its clock in our hand.
struct Window {
  plat::HeadlessNetworkInfo machine{[](std::function<void()> e) { e(); }};
  plat::HeadlessBrowser browser;
  std::unique_ptr<app::DesktopGame> game;
  std::unique_ptr<plat::SdlApp> app;
  double clock = 0;
  std::mt19937_64 random{3};
  uint64_t frames = 0;

  explicit Window(bool recording) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    game = app::DesktopGame::create({}, machine, browser, error);
    plat::SdlAppOptions options;
    options.vsync = false;
    options.clockMs = [this] { return clock; };
    if (recording) options.recorder = &game->journal();
    app = plat::SdlApp::create(game->runtime(), game->graphics(), options, error);
    game->runtime().start();
    app->launch();
  }
  ~Window() {
    app.reset();
    game.reset();
  }
  void finger(uint32_t type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  // One display frame of a player who drags a finger for half a second, lifts it, and again.
  void frame() {
    auto unit = [this] { return float(std::uniform_real_distribution<double>(0, 1)(random)); };
    if (frames % 30 == 0) finger(SDL_FINGERDOWN, unit(), unit());
    else if (frames % 30 == 29) finger(SDL_FINGERUP, unit(), unit());
    else finger(SDL_FINGERMOTION, unit(), unit());
  clock += kFrameMs;
    app->step();
    ++frames;
  }
};

void BM_DesktopFrame(benchmark::State& state) {
  rt::setLogSink([](const std::string&) {});
  Window w(state.range(0) != 0);
  for (int i = 0; i < 300; ++i) w.frame();  // past the intro's start
  for (auto _ : state) w.frame();
  if (state.range(0)) {
    const double minutes = w.game->runtime().now() / 60000;
    state.counters["journal_kib_per_min"] = double(w.game->journal().text().size()) / 1024 / minutes;
  }
  state.SetLabel(state.range(0) ? "recording" : "not recording");
}
BENCHMARK(BM_DesktopFrame)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A journal of a minute of such play, recorded once.
const std::string& minuteJournal() {
  static const std::string text = [] {
    rt::setLogSink([](const std::string&) {});
    Window w(true);
    while (w.game->runtime().now() < 60000) w.frame();
    return w.game->journal().text();
  }();
  return text;
}

// Plays `script` headless from a fresh start; `journal`: as a journal replay.
double play(benchmark::State& state, const std::string& script, bool journal) {
  state.PauseTiming();
  rt::setLogSink([](const std::string&) {});
  auto graphics = std::make_unique<plat::CairoGraphics>();
  std::string error;
  auto art = app::loadArtFolder(app::defaultArtDir(), *graphics, error);
  std::string folder = (fs::temp_directory_path() / "kestrin-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) state.SkipWithError("no temporary folder");
  std::istringstream in(script);
  std::unique_ptr<app::JournalReplay> replay;
  if (journal) replay = std::make_unique<app::JournalReplay>(app::readJournalHead(in));
  in.clear();
  in.seekg(0);
  if (replay) replay->writeStores(folder, error);
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);
  plat::HeadlessSetup setup = replay ? replay->setup() : plat::HeadlessSetup{.arch = {}, .online = true, .languages = {}, .services = {}};
  double gameMs = 0;
  {
    plat::HeadlessPlatform platform(std::move(graphics), std::move(art), classes, folder, setup);
    if (replay) replay->attach(&platform.runtime());
    platform.runtime().start();
    platform.runtime().post([&platform] { platform.runtime().application().raise(rt::AppEvent::Invoke); });
    platform.runtime().advanceBy(0);
    std::ostringstream out;
    app::Driver driver(platform, out);
    app::addGameCommands(driver, platform);
    if (replay) replay->prepare(driver);
    state.ResumeTiming();
    int status = driver.run(in);
    state.PauseTiming();
    if (status != 0) state.SkipWithError(out.str().c_str());
    gameMs = platform.runtime().now();
    if (replay) replay->attach(nullptr);
  }
  fs::remove_all(folder);
  state.ResumeTiming();
  return gameMs;
}

void BM_Replay(benchmark::State& state) {
  const bool journal = state.range(0) != 0;
  const std::string& j = minuteJournal();
  std::string plain = "frames " + std::to_string(24 * 60) + "\n";
  double gameMs = 0;
  for (auto _ : state) gameMs += play(state, journal ? j : plain, journal);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameMs / 1000, benchmark::Counter::kIsRate);
  state.SetLabel(journal ? "a minute's journal replayed" : "a minute of plain headless play");
}
BENCHMARK(BM_Replay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
