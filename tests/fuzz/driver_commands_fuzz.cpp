// Fuzzes the headless driver's command language against a small library:
// every script ends with a status of 0, 1 or 2 and never crashes or hangs.
//
// Two kinds of line are left out so that a run stays short and harmless:
// `screenshot` (it writes a file wherever it is told) and a `wait` or
// `frames` of more than two seconds of game time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "apps/kestrin/headless_driver.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art_loader.h"
#include "runtime/library.h"

namespace {

const char* kArt = R"({"symbols": [
  {"name": "Root", "frames": 4, "labels": {"start": 1, "end": 4}, "layers": [{"name": "a", "placements": [
    {"name": "panel", "symbol": "Panel", "x": 100, "y": 100},
    {"name": "cover", "rect": [100, 100, 50, 50], "fill": "#000000"},
    {"name": "score", "field": "00:00", "box": [0, 0, 100, 20]}]}]},
  {"name": "Panel", "frames": 2, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 200, 200], "fill": "#ff0000"},
    {"name": "btn", "symbol": "Btn", "x": 150, "y": 150, "keys": [{"frame": 2, "x": 3000}]}]}]},
  {"name": "Btn", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 40, 40], "fill": "#00ff00"}]}]}]})";

std::unique_ptr<rt::ArtLibrary> art() {
  rt::ArtReader read = [](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    std::string text;
    if (path == "library.json") text = R"({"format": 1, "root": "Root", "symbols": ["s.json"]})";
    else if (path == "s.json") text = kArt;
    else return std::nullopt;
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  return rt::loadArt(read, [](const std::vector<uint8_t>&) { return std::optional<rt::BitmapData>(); });
}

bool harmless(const std::string& line) {
  if (line.find("screenshot") != std::string::npos) return false;
  std::istringstream words(line);
  std::string verb, amount;
  words >> verb >> amount;
  if (verb != "wait" && verb != "frames") return true;
  double v = std::strtod(amount.c_str(), nullptr);
  return std::isfinite(v) && v <= 2000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string script, line;
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      if (harmless(line)) script += line + "\n";
      line.clear();
    } else {
      line += char(data[i]);
    }
  }
  static rt::ClassRegistry classes;
  static const std::string dataDir = [] {
    char pattern[] = "/tmp/kestrin-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern) ? pattern : "/tmp");
  }();
  plat::HeadlessPlatform platform(std::make_unique<plat::CairoGraphics>(), art(), classes, dataDir, "");
  platform.runtime().start();
  std::ostringstream out;
  std::istringstream in(script);
  app::Driver driver(platform, out);
  int status = driver.run(in);
  if (status < 0 || status > 2) __builtin_trap();
  return 0;
}
