/*
 * Turns bitmaps into painters, PNG bytes into bitmaps and bitmaps back into PNG bytes. Each
 * painter takes a share of the one font cache that measureText also uses, so text is measured with
 * the faces it is drawn with. PNG data passes through two stream callbacks, one walking a cursor
 * over the input, the other growing a vector. Decoding checks the header before cairo sees the
 * bytes, then paints the result into a bitmap; failures come back as nullopt or an empty vector.
 */
#include "platform/cairo/cairo_graphics.h"

#include <cstring>

#include <cairo.h>

#include "platform/cairo/cairo_painter.h"

namespace plat {

namespace {

struct ReadCursor {
  const uint8_t* at;
  size_t left;
};

// A request past the end fails whole and leaves the cursor alone, so a truncated file becomes an
// error status on the decoded surface.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* cursor = static_cast<ReadCursor*>(closure);
  if (length > cursor->left) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, cursor->at, length);
  cursor->at += length;
  cursor->left -= length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Each byte is widened before its shift, as a top byte of 0x80 or more would overflow int. Bytes
// 0, 0, 1, 0 give 256.
uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The size from the PNG header, read before cairo allocates anything for it.
bool headerSizeAcceptable(const std::vector<uint8_t>& bytes, int maxSide) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes reach just past the height: signature 0-7, chunk length 8-11, type 12-15, width
  // 16-19, height 20-23.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return false;
  uint32_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
  return width > 0 && height > 0 && width <= uint32_t(maxSide) && height <= uint32_t(maxSide);
}

}  // namespace

CairoGraphics::CairoGraphics() : fonts_(std::make_shared<CairoFonts>()) {}

std::unique_ptr<rt::Painter> CairoGraphics::painterFor(rt::BitmapData& target) {
  return std::make_unique<CairoPainter>(target, fonts_);
}

std::unique_ptr<rt::Surface> CairoGraphics::makeSurface(int width, int height) {
  return std::make_unique<CairoSurface>(width, height);
}

std::unique_ptr<rt::Painter> CairoGraphics::painterFor(rt::Surface& target) {
  // The cast is unchecked: `target` must be a CairoSurface, as makeSurface returns, and must
  // outlive the painter, which keeps a pointer to its pixels.
  return std::make_unique<CairoPainter>(static_cast<CairoSurface&>(target).pixels, fonts_);
}

rt::TextMetrics CairoGraphics::measureText(const std::string& utf8, const rt::Font& font) {
  return fonts_->measure(cleanText(utf8), font);
}

std::optional<rt::BitmapData> CairoGraphics::decodeImage(const std::vector<uint8_t>& bytes) {
  if (!headerSizeAcceptable(bytes, kMaxImageSide)) return std::nullopt;
  ReadCursor cursor{bytes.data(), bytes.size()};
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(readBytes, &cursor);
  std::optional<rt::BitmapData> result;
  if (cairo_surface_status(decoded) == CAIRO_STATUS_SUCCESS) {
    int width = cairo_image_surface_get_width(decoded), height = cairo_image_surface_get_height(decoded);
    if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide) {
      result.emplace(width, height);
      // Painting converts whatever format cairo chose (opaque RGB24 included) to premultiplied ARGB.
      CairoPainter painter(*result, fonts_);
      cairo_t* cr = painter.context();
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(cr, decoded, 0, 0);
      cairo_paint(cr);
      // Replaces the source so the context lets go of `decoded`. The painter then ends with this
      // block, flushing into `result` before it is returned.
      cairo_set_source_rgb(cr, 0, 0, 0);
    }
  }
  cairo_surface_destroy(decoded);
  return result;
}

std::vector<uint8_t> CairoGraphics::encodePng(const rt::BitmapData& image) {
  std::vector<uint8_t> out;
  if (image.empty() || !image.pixels()) return out;
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width());
  // Bitmap rows are packed at four bytes a pixel; with any other stride cairo would read them
  // askew.
  if (stride != image.width() * 4) return out;
  // Read only: cairo writes nothing into the pixels of a surface it encodes.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels())), CAIRO_FORMAT_ARGB32, image.width(),
      image.height(), stride);
  // A failed write may leave part of a PNG behind, so it is dropped.
  if (cairo_surface_write_to_png_stream(surface, writeBytes, &out) != CAIRO_STATUS_SUCCESS) out.clear();
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace plat
