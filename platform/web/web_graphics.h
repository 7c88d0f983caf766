// rt::Graphics in the browser: canvas painters over bitmaps, text measured
// by the page's fonts, pictures decoded by stb_image (as the desktop's
// loader does), PNG written by stb_image_write.
#pragma once

#include "runtime/painter.h"

namespace plat {

class WebGraphics final : public rt::Graphics {
 public:
  std::unique_ptr<rt::Painter> painterFor(rt::BitmapData& target) override;
  std::unique_ptr<rt::Surface> makeSurface(int width, int height) override;
  std::unique_ptr<rt::Painter> painterFor(rt::Surface& target) override;
  // A canvas read back (getImageData) costs far more than it draws.
  bool rastersOnSurfaces() const override { return true; }
  rt::TextMetrics measureText(const std::string& utf8, const rt::Font& font) override;
  std::optional<rt::BitmapData> decodeImage(const std::vector<uint8_t>& bytes) override;
  std::vector<uint8_t> encodePng(const rt::BitmapData& image) override;
};

}  // namespace plat
