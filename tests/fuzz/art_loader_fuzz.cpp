// Fuzzes the art loader, and runs and draws whatever it accepts.
//
// An input is one symbol file ("a.json"), or a manifest, a line "---" and a
// symbol file. The manifest may name "logo.png" (a 4 x 3 picture) and
// "click.ogg"; every other file is missing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"
#include "runtime/bitmap_data.h"
#include "runtime/library.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace {

constexpr std::string_view kManifest =
    R"({"format": 1, "root": "Root", "symbols": ["a.json"], "pictures": {"logo": "logo.png"}, "sounds": {"click": "click.ogg"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view manifest = kManifest, symbols = input;
  if (size_t cut = input.find("\n---\n"); cut != std::string_view::npos) {
    manifest = input.substr(0, cut);
    symbols = input.substr(cut + 5);
  }
  rt::ArtReader read = [&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    std::string_view text;
    if (path == "library.json") text = manifest;
    else if (path == "a.json") text = symbols;
    else if (path == "logo.png") text = "picture";
    else if (path == "click.ogg") text = "OggS";
    else return std::nullopt;
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  rt::ImageDecoder decode = [](const std::vector<uint8_t>& bytes) -> std::optional<rt::BitmapData> {
    if (std::string(bytes.begin(), bytes.end()) != "picture") return std::nullopt;
    return rt::BitmapData(4, 3, 0xff00ff00);
  };
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(read, decode);
  } catch (const rt::ArtError&) {
    return 0;
  }
  // Accepted art must also run and draw: a few frames of it, at a small size.
  static plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  rt::Runtime runtime(std::move(art), classes);
  if (!runtime.start()) return 0;
  runtime.advanceFrames(3);
  rt::BitmapData frame(40, 24);
  rt::Renderer(graphics).render(runtime.stage(), runtime.stageInfo().background, frame);
  return 0;
}
