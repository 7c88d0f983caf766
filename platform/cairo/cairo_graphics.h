// rt::Graphics on cairo: painters over bitmaps, PNG in and out, text metrics.
// One per program; its painters share its font faces (and may outlive it).
#pragma once

#include <memory>

#include "platform/cairo/cairo_fonts.h"
#include "runtime/painter.h"

namespace plat {

class CairoGraphics final : public rt::Graphics {
 public:
  // Pictures larger than this on a side are refused: a damaged or hostile
  // header must not make us allocate gigabytes.
  static constexpr int kMaxImageSide = 8192;

  CairoGraphics();

  std::unique_ptr<rt::Painter> painterFor(rt::BitmapData& target) override;
  std::unique_ptr<rt::Surface> makeSurface(int width, int height) override;
  std::unique_ptr<rt::Painter> painterFor(rt::Surface& target) override;
  rt::TextMetrics measureText(const std::string& utf8, const rt::Font& font) override;
  std::optional<rt::BitmapData> decodeImage(const std::vector<uint8_t>& bytes) override;
  std::vector<uint8_t> encodePng(const rt::BitmapData& image) override;

  const std::shared_ptr<CairoFonts>& fonts() const { return fonts_; }

 private:
  std::shared_ptr<CairoFonts> fonts_;
};

}  // namespace plat
