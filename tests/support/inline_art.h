// Tiny art libraries written inside a test, and a runtime to run them in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art_loader.h"
#include "runtime/runtime.h"

namespace testing_support {

// A library whose only symbol file holds `symbolsJson` (the array of symbols);
// `textsJson`, when given, is its English table (the array of texts.json).
inline std::unique_ptr<rt::ArtLibrary> inlineArt(const std::string& symbolsJson, const std::string& root = "Root",
                                                 int fps = 24, const std::string& textsJson = "") {
  std::map<std::string, std::string> files = {
      {"library.json", R"({"format": 1, "stage": {"width": 800, "height": 480, "fps": )" + std::to_string(fps) +
                           R"(}, "root": ")" + root + R"(", "symbols": ["s.json"])" +
                           (textsJson.empty() ? "" : R"(, "texts": "t.json")") + "}"},
      {"s.json", R"({"symbols": )" + symbolsJson + "}"},
      {"t.json", R"({"texts": )" + textsJson + "}"}};
  rt::ArtReader read = [files](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return std::vector<uint8_t>(it->second.begin(), it->second.end());
  };
  return rt::loadArt(read, [](const std::vector<uint8_t>&) { return std::optional<rt::BitmapData>(rt::BitmapData(1, 1)); });
}

struct InlineGame {
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;

  void load(const std::string& symbolsJson, const std::string& root = "Root") {
    runtime = std::make_unique<rt::Runtime>(inlineArt(symbolsJson, root), classes);
  }
  rt::MovieClip* start() { return runtime->start(); }
  // Moves the clock by whole frames.
  void frames(int n) { runtime->advanceFrames(uint64_t(n)); }
};

}  // namespace testing_support
