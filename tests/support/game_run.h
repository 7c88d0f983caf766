// Runs driver scripts against the game's own art, headless, the way a player
// would play it; the data folder outlives a run so a second run can continue.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/driver.h"
#include "apps/kestrin/game_commands.h"
#include "game/game_classes.h"

namespace testing_support {

class GameRun {
 public:
  // A data folder of its own, removed with the object.
  GameRun() {
    static int counter = 0;
    data_ = std::filesystem::temp_directory_path() /
            ("kestrin-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(data_);
    game::registerGameClasses(classes_);
  }
  ~GameRun() {
    platform_.reset();
    std::filesystem::remove_all(data_);
  }

  // Starts a run (ending the one before, as closing the application would).
  void start(const std::string& arch = "x64") {
    platform_.reset();
    auto graphics = std::make_unique<plat::CairoGraphics>();
    std::string error;
    auto art = app::loadArtFolder(KESTRIN_SOURCE_DIR "/art", *graphics, error);
    if (!art) throw std::runtime_error(error);
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::move(graphics), std::move(art), classes_, data_.string(), arch);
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
  const std::filesystem::path& data() const { return data_; }

  // The commands that bring a new game to the first room.
  static constexpr const char* kIntoTheRooms = "wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\n";

 private:
  std::filesystem::path data_;
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

}  // namespace testing_support
