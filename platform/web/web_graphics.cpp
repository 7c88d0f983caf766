/*
 * Canvas work and plain-memory work meet here. Painters are built over a bitmap or over the canvas
 * id of a CanvasSurface, so what makeSurface() returns is what the second painterFor() expects.
 * Decoding and PNG encoding go through no canvas and work on byte vectors instead.
 */
#include "platform/web/web_graphics.h"

#include <stb/stb_image_write.h>

#include "platform/posix/picture_loader_decode.h"
#include "platform/web/canvas_painter.h"

namespace plat {

std::unique_ptr<rt::Painter> WebGraphics::painterFor(rt::BitmapData& target) {
  return std::make_unique<CanvasPainter>(target);
}

std::unique_ptr<rt::Surface> WebGraphics::makeSurface(int width, int height) {
  return std::make_unique<CanvasSurface>(width, height);
}

std::unique_ptr<rt::Painter> WebGraphics::painterFor(rt::Surface& target) {
  // The cast is unchecked: the surface must be a CanvasSurface, as makeSurface() makes them.
  return std::make_unique<CanvasPainter>(static_cast<CanvasSurface&>(target).id);
}

rt::TextMetrics WebGraphics::measureText(const std::string& utf8, const rt::Font& font) {
  return measureWebText(utf8, font);
}

std::optional<rt::BitmapData> WebGraphics::decodeImage(const std::vector<uint8_t>& bytes) {
  return decodePicture(bytes, nullptr);
}

std::vector<uint8_t> WebGraphics::encodePng(const rt::BitmapData& image) {
  std::vector<uint8_t> out;
  if (image.empty() || !image.pixels()) return out;
  std::vector<uint8_t> rgba(size_t(image.width()) * size_t(image.height()) * 4);
  const uint32_t* px = image.pixels();
  for (size_t i = 0, n = size_t(image.width()) * size_t(image.height()); i < n; ++i) {
    uint32_t p = px[i], a = p >> 24;
    // Undoes premultiplied alpha, since PNG stores straight colour; a / 2 rounds to nearest. With
    // a = 128, c = 64 gives (16320 + 64) / 128 = 128. Alpha 0 gives 0 instead of dividing by it,
    // and c must not exceed a, or the result passes 255 and wraps.
    auto straight = [a](uint32_t c) { return uint8_t(a ? (c * 255 + a / 2) / a : 0); };
    rgba[i * 4] = straight((p >> 16) & 255);
    rgba[i * 4 + 1] = straight((p >> 8) & 255);
    rgba[i * 4 + 2] = straight(p & 255);
    rgba[i * 4 + 3] = uint8_t(a);
  }
  // The writer takes a plain function pointer, so the lambda captures nothing and reaches `out`
  // through the context; it appends, so the data may come in pieces.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<const uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                            bytes + size);
      },
      &out, image.width(), image.height(), 4, rgba.data(), image.width() * 4);
  return out;
}

}  // namespace plat
