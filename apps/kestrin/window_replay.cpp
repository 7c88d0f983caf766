/*
 * Plays a journal into a real game in a desktop window, at the pace of the window's clock.
 * runWindowReplay provides a temporary folder, and replayIn fills it with the journal's stores,
 * builds the game from the journal's head and runs the journal as a driver script. Driver and
 * window share one runtime: a moveClock call raises the host's time limit, resumes the script
 * until it asks for a later time, then brings the game up to the limit. The stores must be written
 * before the game is created, and the commands added before the script runs.
 */
#include "apps/kestrin/window_replay.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "apps/kestrin/desktop_game.h"
#include "apps/kestrin/driver.h"
#include "apps/kestrin/game_commands.h"
#include "apps/kestrin/journal_head.h"
#include "apps/kestrin/journal_replay.h"
#include "apps/kestrin/options.h"
#include "platform/desktop/sdl_app.h"
#include "platform/headless/headless_browser.h"
#include "platform/headless/headless_network.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The driver's clock in the window: a wait ends when real time has come that far.
class WindowHost final : public DriverHost {
 public:
  explicit WindowHost(rt::Runtime& runtime) : runtime_(runtime) {}
  rt::Runtime& runtime() override { return runtime_; }
  // False makes the script wait. With allowedUs_ at 16000 a move to 20000 is refused and the clock
  // stays put; it succeeds once the limit has reached 20000.
  bool moveClockTo(int64_t timeUs) override {
    if (timeUs > allowedUs_) return false;
    runtime_.advanceToMicros(timeUs);
    return true;
  }
  bool exitRequested() const override { return runtime_.application().exitRequested(); }
  std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) override {
    std::ofstream f(name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return f ? std::string() : "cannot write " + name;
  }
  int64_t allowedUs_ = 0;

 private:
  rt::Runtime& runtime_;
};

int replayIn(const Options& options, const fs::path& dataDir) {
  std::ifstream script(options.replayFile, std::ios::binary);
  // On Linux a directory can be opened as a stream and fails only when read, hence the second
  // test.
  if (!script || fs::is_directory(options.replayFile)) {
    std::cerr << "kestrin: cannot read " << options.replayFile << "\n";
    return 2;
  }
  std::unique_ptr<JournalReplay> replay = openJournal(script);
  if (!replay) return 2;
  std::string error;
  if (!replay->writeStores(dataDir.string(), error)) {
    std::cout << "error: line 1: " << error << "\n";
    return 2;
  }
  const JournalHead& head = replay->head();
  // Stands in for the real connection: the journal's head sets it here and `network` lines switch
  // it later. It is declared before the game, which uses it, and so outlives it.
  plat::HeadlessNetworkInfo machine([](std::function<void()> event) { event(); });
  machine.setOnline(head.online);
  plat::HeadlessBrowser browser;  // a replay opens no pages
  DesktopGameOptions setup;
  setup.artDir = options.artDir;
  setup.dataDir = dataDir.string();
  setup.noAds = !head.ads;
  setup.deviceLanguages = {head.lang};
  std::unique_ptr<DesktopGame> game = DesktopGame::create(setup, machine, browser, error);
  if (!game) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }
  rt::Runtime& runtime = game->runtime();
  if (!head.arch.empty()) runtime.application().setArchitecture(head.arch);

  WindowHost host(runtime);
  Driver driver(host, std::cout);
  int status = Driver::kWaiting;
  // Keeps replay->finish to one call: from moveClock when the script ends while the window is
  // open, or from the return below when the window closes first.
  bool told = false;
  plat::SdlAppOptions windowOptions;
  windowOptions.title = "Kestrin: " + fs::path(options.replayFile).filename().string();
  windowOptions.watchOnly = true;
  replay->attach(&runtime);
  windowOptions.playerFiles = replay->files();
  windowOptions.moveClock = [&](double ms) {
    host.allowedUs_ = runtime.scheduler().nowMicros() + rt::Scheduler::toMicros(ms);
    // The script goes before the clock. Were the game brought to the limit first, it would already
    // be past the moments at which the inputs are due. From 1,000,000 µs, a step of 16 ms lets
    // through an input due at 1,010,000 and holds one due at 1,030,000.
    if (status == Driver::kWaiting) status = driver.resume();
    if (status != Driver::kWaiting && !told) {
      told = true;
      status = replay->finish(driver, status, std::cout);
      std::cout << (status == 0 ? "replay: the journal played through alike; close the window to end\n"
                                : "replay: stopped; close the window to end\n");
      std::cout.flush();
    }
    // Up to the next input still to come, or, past the journal's end, on by itself.
    runtime.advanceToMicros(host.allowedUs_);
  };
  std::unique_ptr<plat::SdlApp> window = plat::SdlApp::create(runtime, game->graphics(), windowOptions, error);
  if (!window) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }
  if (!runtime.start()) {
    std::cerr << "kestrin: the art's root symbol could not be started\n";
    return 1;
  }
  window->launch();
  addGameCommands(driver, runtime);
  driver.addCommand("network", [&machine, &runtime](const Driver::Args& a) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) throw Driver::Error{"usage: network on|off"};
    machine.setOnline(a[0] == "on");
    runtime.advanceBy(0);
  });
  replay->prepare(driver);
  // Comes back with kWaiting at the first line that must wait for real time; moveClock carries on
  // from there, reading from `script`, which therefore has to stay open.
  status = driver.run(script);
  window->run();
  return told ? status : replay->finish(driver, status, std::cout);
}

}  // namespace

int runWindowReplay(const Options& options) {
  std::string pattern = (fs::temp_directory_path() / "kestrin-replay-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's, so from here on `pattern` is the path
  // itself.
  if (!mkdtemp(pattern.data())) {
    std::cerr << "kestrin: cannot make a folder for the replay's stores\n";
    return 2;
  }
  // The game and the window are locals of replayIn, so they are destroyed before SDL shuts down
  // and the folder goes. A failed removal does not change the result.
  int status = replayIn(options, pattern);
  SDL_Quit();
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
  return status;
}

}  // namespace app
