// The loaded art: stage settings, symbols by name, decoded pictures and sound
// files. Read-only once loaded; every instance made from a symbol shares it.
// Made by loadArt() (art_loader.h), which checks everything it holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/bitmap_data.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace rt {

struct StageInfo {
  int width = 800;
  int height = 480;
  double fps = 24;
  Color background;
  // What fills the screen around the stage when the screen's shape is not the stage's.
  Color bands;
};

struct ArtLibrary {
  StageInfo stage;
  std::string root;  // the root symbol's name; always one of `symbols`
  std::map<std::string, std::unique_ptr<Symbol>> symbols;             // finishSymbol() already called on each
  std::map<std::string, std::shared_ptr<const BitmapData>> pictures;  // decoded, by name (case-sensitive)
  std::map<std::string, std::vector<uint8_t>> sounds;                 // file bytes by sound name (case-sensitive)
  TextTable texts;  // the English texts by key (texts.json), which the art and the code name

  // nullptr when not found.
  const Symbol* symbol(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second.get();
  }
};

}  // namespace rt
