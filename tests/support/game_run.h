// Runs driver scripts against the game's own art, headless, the way a player
// would play it; the data folder outlives a run so a second run can continue.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "apps/kestrin/headless_driver.h"
#include "game/game_classes.h"
#include "tests/support/game_art.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class GameRun {
 public:
  GameRun() { game::registerGameClasses(classes_); }

  // Starts a run (ending the one before, as closing the application would).
  void start(const std::string& arch = "x64") {
    platform_.reset();
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::make_unique<plat::CairoGraphics>(), loadGameArt(), classes_,
                                                         data_.str(), arch);
    platform_->runtime().start();
  }

  // Runs commands; returns what the driver printed. `status` gets its exit status.
  std::string run(const std::string& script, int* status = nullptr) {
    std::ostringstream out;
    std::istringstream in(script);
    app::Driver driver(*platform_, out);
    app::addGameCommands(driver, *platform_);
    int s = driver.run(in);
    if (status) *status = s;
    return out.str();
  }

  plat::HeadlessPlatform& platform() { return *platform_; }
  const std::filesystem::path& data() const { return data_.path; }

  // The commands that bring a new game to the first room.
  static constexpr const char* kIntoTheRooms = "wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\n";

 private:
  TempDir data_{"kestrin-game"};  // the device's storage: it outlives a run
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

}  // namespace testing_support
