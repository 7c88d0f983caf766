// kestrin: the desktop game, or with --headless the command-driven run that
// tests and automation use.
#include <csignal>
#include <iostream>

#include "apps/kestrin/desktop.h"
#include "apps/kestrin/headless_driver.h"
#include "apps/kestrin/options.h"
#include "apps/kestrin/window_replay.h"

int main(int argc, char** argv) {
  // Under a file-size limit a save that reaches it fails with EFBIG, like one onto a full disk
  // (a debug line, the last save kept), rather than ending the game with a signal.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "kestrin: " << error << "\n" << app::usage();
    return 2;
  }
  if (options->help) {
    std::cout << app::usage();
    return 0;
  }
  if (!options->replayFile.empty()) return app::runWindowReplay(*options);
  return options->headless ? app::runHeadless(*options) : app::runDesktop(*options);
}
