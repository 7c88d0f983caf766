// A desktop session of the real game, played by a seeded monkey through SDL's
// own event queue (the dummy video driver), with the clock in the test's hand
// and the session's journal kept. A step is a tap, a drag, a wait, the window
// losing and getting back the focus, the back key or the connection changing;
// a frame passes after each.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/kestrin/desktop_game.h"
#include "platform/desktop/sdl_app.h"
#include "platform/headless/headless_browser.h"
#include "platform/headless/headless_network.h"

namespace testing_support {

class SdlSession {
 public:
  // The game's art, stores in `dataDir`, on a desktop that asks for `languages` (none: English).
  SdlSession(const std::string& dataDir, uint64_t seed, size_t journalCapBytes = app::Journal::kCapBytes,
             std::vector<std::string> languages = {});
  ~SdlSession();
  bool ok() const { return app_ != nullptr; }
  const std::string& error() const { return error_; }

  // `steps` monkey steps; stops early when the game exits.
  void play(int steps);
  // A click of the mouse at a stage point (the window is the stage's size), then a frame.
  void click(double x, double y);
  // Display frames of 1/60 s for `ms` of time.
  void wait(double ms);
  // Draws the stage now as the driver's `screenshot` does, and marks the moment in the journal.
  void screenshot(const std::string& name);
  const std::map<std::string, std::vector<uint8_t>>& screenshots() const { return shots_; }

  app::DesktopGame& game() { return *game_; }
  app::Journal& journal() { return game_->journal(); }
  bool exited() const { return exited_; }

 private:
  void push(SDL_Event e);
  void mouse(uint32_t type, int x, int y);
  void finger(uint32_t type, float x, float y);
  void frame(double ms);
  void act();

  plat::HeadlessNetworkInfo machine_{[](std::function<void()> event) { event(); }};
  plat::HeadlessBrowser browser_;
  std::unique_ptr<app::DesktopGame> game_;
  std::unique_ptr<plat::SdlApp> app_;
  std::string error_;
  std::mt19937_64 random_;
  double clock_ = 0;
  bool exited_ = false;
  std::map<std::string, std::vector<uint8_t>> shots_;
};

}  // namespace testing_support
