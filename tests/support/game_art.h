// The game's own art folder, loaded once for the whole test program, and the
// lookups the art-contract tests share.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"

namespace testing_support {

// A fresh copy (a runtime takes one over); throws rt::ArtError, the
// loader's message, when the art is broken.
inline std::unique_ptr<rt::ArtLibrary> loadGameArt() {
  plat::CairoGraphics graphics;
  return rt::loadArt(rt::folderReader(KESTRIN_SOURCE_DIR "/art"),
                     [&graphics](const std::vector<uint8_t>& bytes) { return graphics.decodeImage(bytes); });
}

// One copy shared by the whole test program.
inline const rt::ArtLibrary& gameArt() {
  static const std::unique_ptr<rt::ArtLibrary> art = loadGameArt();
  return *art;
}

// A symbol of the game's art; throws when the art lacks it.
inline const rt::Symbol& symbolNamed(const std::string& name) {
  const rt::Symbol* s = gameArt().symbol(name);
  if (!s) throw std::runtime_error("no symbol " + name + " in the art");
  return *s;
}

// The placement named `name` that shows on `frame` (any frame when 0), or nullptr.
inline const rt::Placement* placementNamed(const rt::Symbol& owner, const std::string& name, int frame = 0) {
  for (const rt::DisplayItem& item : owner.items)
    if (item.placement && item.placement->name == name && (frame == 0 || item.placement->covers(frame))) return item.placement;
  return nullptr;
}

}  // namespace testing_support
