// Finding and loading the art library a run uses.
#pragma once

#include <memory>
#include <string>

#include "runtime/art_library.h"
#include "runtime/painter.h"

namespace app {

// The game's own art folder (the source tree's art/ until the game is installed).
std::string defaultArtDir();
// The languages the build compiled from po/ (CODE.mo files).
std::string defaultLanguageDir();
// The whole library, or nullptr with `error` holding the loader's message.
std::unique_ptr<rt::ArtLibrary> loadArtFolder(const std::string& dir, rt::Graphics& graphics, std::string& error);

}  // namespace app
