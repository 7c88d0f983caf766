#include "apps/kestrin/desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "apps/kestrin/desktop_game.h"
#include "apps/kestrin/options.h"
#include "apps/kestrin/report_bundle.h"
#include "platform/desktop/sdl_app.h"
#include "platform/desktop/sdl_browser.h"
#include "platform/posix/linux_network.h"
#include "platform/posix/locale_languages.h"
#include "runtime/log.h"

namespace app {
namespace {

// The per-user data folder SDL knows for this system; empty when there is none.
std::string userDataDir() {
  char* path = SDL_GetPrefPath("kestrin", "kestrin");
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  return dir;
}

// Everything that holds SDL resources lives in here, so that all of it is
// gone before SDL_Quit.
int runWindow(const Options& options) {
  DebugTail debug;  // the last debug lines, for a report
  DesktopGameOptions setup;
  setup.artDir = options.artDir;
  setup.dataDir = options.dataDir.empty() ? userDataDir() : options.dataDir;
  setup.noAds = options.noAds;
  setup.deviceLanguages = plat::localeLanguages([](const char* name) { return std::getenv(name); });
  if (setup.dataDir.empty())
    rt::debugLine(std::string("store: no data folder (") + SDL_GetError() + "); the game will not be kept");

  plat::LinuxNetworkInfo network;
  plat::SdlBrowser browser;
  std::string error;
  std::unique_ptr<DesktopGame> game = DesktopGame::create(setup, network, browser, error);
  if (!game) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }

  plat::SdlAppOptions windowOptions;
  windowOptions.network = &network;
  windowOptions.recorder = &game->journal();
  game->setDebugLines([&debug] { return debug.text(); });
  windowOptions.playerFiles = &game->playerFiles();
  std::unique_ptr<plat::SdlApp> window = plat::SdlApp::create(game->runtime(), game->graphics(), windowOptions, error);
  if (!window) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }
  if (!game->runtime().start()) {
    std::cerr << "kestrin: the art's root symbol could not be started\n";
    return 1;
  }
  window->launch();
  window->run();
  // A normal end (the window closed, the game exited): what the game set and
  // did not write yet reaches the disk, and so does the journal.
  game->stores().flushAll();
  game->journal().flush();
  game->sound().stopAll();
  return 0;
}

}  // namespace

int runDesktop(const Options& options) {
  int status = runWindow(options);
  SDL_Quit();
  return status;
}

}  // namespace app
