/*
 * Stores premultiplied pixels, writes into them and finds a large opaque block among them. Writes
 * made through these methods end by raising the version. The opaque search keeps its last answer
 * beside the version it was found for and runs again only when the two differ, so a raw write
 * without touch() would leave a stale block.
 */
#include "runtime/bitmap_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

// Negative sizes become 0, and the sides are widened before multiplying so a large area does not
// overflow int. The pixel count relies on both sides being declared, and so initialised, before
// pixels_.
BitmapData::BitmapData(int width, int height, uint32_t argb)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_), argb) {}

BitmapData::BitmapData(BitmapData&& other) noexcept { *this = std::move(other); }

BitmapData& BitmapData::operator=(BitmapData&& other) noexcept {
  if (this == &other) return *this;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  // One past the source's version, so a platform cache that was current there no longer matches
  // here.
  version_ = other.version_ + 1;
  platformCache = std::move(other.platformCache);
  platformCacheVersion = other.platformCacheVersion;
  return *this;
}

uint32_t BitmapData::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[size_t(y) * width_ + x];
}

void BitmapData::setPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * width_ + x] = argb;
  touch();
}

void BitmapData::fill(uint32_t argb) {
  std::fill(pixels_.begin(), pixels_.end(), argb);
  touch();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
  // Rounds outward, so partly covered pixels are filled whole: edges at 1.2 and 3.2 fill columns
  // 1, 2 and 3.
  int x0 = std::clamp(int(std::floor(r.x)), 0, width_), x1 = std::clamp(int(std::ceil(r.right())), 0, width_);
  int y0 = std::clamp(int(std::floor(r.y)), 0, height_), y1 = std::clamp(int(std::ceil(r.bottom())), 0, height_);
  for (int y = y0; y < y1; ++y) std::fill(pixels_.begin() + size_t(y) * width_ + x0, pixels_.begin() + size_t(y) * width_ + x1, argb);
  touch();
}

Rect BitmapData::opaqueArea() const {
  if (opaqueVersion_ == version_) return opaque_;
  opaqueVersion_ = version_;
  opaque_ = {};
  if (empty()) return opaque_;
  // Each row's run of opaque pixels through the middle column.
  const int cx = width_ / 2;
  // A row whose middle pixel is not opaque keeps left == right, an empty run that stops growth
  // there.
  std::vector<int> left(size_t(height_), cx), right(size_t(height_), cx);
  int seed = 0;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = pixels_.data() + size_t(y) * size_t(width_);
    if ((row[cx] >> 24) != 0xff) continue;
    int l = cx, r = cx + 1;
    while (l > 0 && (row[l - 1] >> 24) == 0xff) --l;
    while (r < width_ && (row[r] >> 24) == 0xff) ++r;
    left[size_t(y)] = l;
    right[size_t(y)] = r;
    if (r - l > right[size_t(seed)] - left[size_t(seed)]) seed = y;
  }
  // From the widest run, take in rows above or below, whichever keeps the
  // block wider, and keep the largest block seen: the opaque middle of a
  // rounded panel, all of a backdrop.
  int top = seed, bottom = seed + 1, l = left[size_t(seed)], r = right[size_t(seed)];
  if (r <= l) return opaque_;
  double best = 0;
  // Growing narrows the block, so a later one can be smaller. With runs 1..3, 0..4, 0..4 the areas
  // go 4, 8, 6, and the 8 is kept.
  for (;;) {
    if (double(r - l) * (bottom - top) > best) {
      best = double(r - l) * (bottom - top);
      opaque_ = {double(l), double(top), double(r - l), double(bottom - top)};
    }
    int upL = top > 0 ? std::max(l, left[size_t(top - 1)]) : 0, upR = top > 0 ? std::min(r, right[size_t(top - 1)]) : 0;
    int downL = bottom < height_ ? std::max(l, left[size_t(bottom)]) : 0;
    int downR = bottom < height_ ? std::min(r, right[size_t(bottom)]) : 0;
    if (upR - upL <= 0 && downR - downL <= 0) break;
    if (upR - upL >= downR - downL) {
      --top;
      l = upL;
      r = upR;
    } else {
      ++bottom;
      l = downL;
      r = downR;
    }
  }
  return opaque_;
}

uint32_t BitmapData::premultiply(const Color& c) {
  // Halves round up: full red at alpha 0.5 gives 128 for both alpha and red.
  auto ch = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  double a = std::clamp(c.a, 0.0, 1.0);
  return (ch(a) << 24) | (ch(c.r * a) << 16) | (ch(c.g * a) << 8) | ch(c.b * a);
}

}  // namespace rt
