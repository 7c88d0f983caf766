// Pixels in memory: premultiplied ARGB, one 32-bit word per pixel, rows
// `width` words apart (the layout cairo's ARGB32 and most canvases share).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class BitmapData {
 public:
  BitmapData() = default;
  BitmapData(int width, int height, uint32_t argb = 0);
  BitmapData(const BitmapData&) = default;
  BitmapData& operator=(const BitmapData&) = default;
  // A moved-from bitmap is empty, never a size without pixels.
  BitmapData(BitmapData&& other) noexcept;
  BitmapData& operator=(BitmapData&& other) noexcept;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  uint32_t* pixels() { return pixels_.data(); }
  const uint32_t* pixels() const { return pixels_.data(); }
  uint32_t pixel(int x, int y) const;            // 0 outside
  void setPixel(int x, int y, uint32_t argb);    // ignored outside
  void fill(uint32_t argb);
  void fillRect(const Rect& r, uint32_t argb);

  // Any write through the accessors above bumps the version; code that writes
  // through pixels() calls touch(). Painters use it to refresh their copies.
  uint64_t version() const { return version_; }
  void touch() { ++version_; }

  // The renderer's copy of these pixels at another scale, for a sprite drawn
  // there over and over; remade when the scale or the pixels change.
  struct Scaled {
    double sx = 0, sy = 0;
    uint64_t version = 0;
    std::shared_ptr<BitmapData> pixels;
  };
  mutable Scaled scaled;

  // A platform's own cached form of these pixels (a cairo surface, a canvas).
  mutable std::shared_ptr<void> platformCache;
  mutable uint64_t platformCacheVersion = 0;

  // A large rectangle of pixels that are all opaque (the largest block of
  // rows through the middle column that a greedy search finds), or empty:
  // nothing under it shows through. Found once per version of the pixels.
  Rect opaqueArea() const;

  // Premultiplied ARGB from straight colour.
  static uint32_t premultiply(const Color& c);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 1;
  mutable Rect opaque_;
  mutable uint64_t opaqueVersion_ = 0;
};

}  // namespace rt
