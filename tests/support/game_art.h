// The game's own art folder, loaded once for the whole test program, and the
// lookups the art-contract tests share.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"

namespace testing_support {

// The art as read and checked from its folder; throws rt::ArtError, the
// loader's message, when the art is broken.
inline std::unique_ptr<rt::ArtLibrary> readGameArt() {
  plat::CairoGraphics graphics;
  return rt::loadArt(rt::folderReader(KESTRIN_SOURCE_DIR "/art"),
                     [&graphics](const std::vector<uint8_t>& bytes) { return graphics.decodeImage(bytes); });
}

// One copy shared by the whole test program.
inline const rt::ArtLibrary& gameArt() {
  static const std::unique_ptr<rt::ArtLibrary> art = readGameArt();
  return *art;
}

// A copy of a loaded library, for a runtime to take over: the pictures are
// shared (they are read-only); each symbol is copied field by field and
// finished again, so that its groups point into the copy.
inline std::unique_ptr<rt::ArtLibrary> copyArt(const rt::ArtLibrary& art) {
  auto copy = std::make_unique<rt::ArtLibrary>();
  copy->stage = art.stage;
  copy->root = art.root;
  copy->pictures = art.pictures;
  copy->sounds = art.sounds;
  copy->texts = art.texts;
  for (const auto& [name, symbol] : art.symbols) {
    auto s = std::make_unique<rt::Symbol>();
    s->name = symbol->name;
    s->frames = symbol->frames;
    s->labels = symbol->labels;
    s->layers = symbol->layers;
    rt::finishSymbol(*s);
    copy->symbols.emplace(name, std::move(s));
  }
  return copy;
}

// A fresh copy of the shared one: reading and checking the folder again for
// every run is most of a game test's time under the sanitizers.
inline std::unique_ptr<rt::ArtLibrary> loadGameArt() { return copyArt(gameArt()); }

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
