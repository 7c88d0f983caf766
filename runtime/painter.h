// The drawing surface the renderer talks to. Small on purpose: every call maps
// onto one canvas-2D call, so a browser build can implement it directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap_data.h"
#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace rt {

struct TextMetrics {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// A surface of the platform's own kind (a canvas of the page, a cairo image)
// whose pixels stay there: drawn into once, composited often, never read
// back. The renderer keeps still parts of the display in them. Only the
// Graphics that made a surface and its painters may touch it.
class Surface {
 public:
  virtual ~Surface() = default;
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void transform(const Matrix& m) = 0;     // current = current * m
  virtual void setTransform(const Matrix& m) = 0;  // current = m
  virtual void setAlpha(double alpha) = 0;         // global alpha of later drawing

  // Path building; fill and stroke keep the path, beginPath clears it.
  virtual void beginPath() = 0;
  virtual void moveTo(double x, double y) = 0;
  virtual void lineTo(double x, double y) = 0;
  virtual void quadTo(double cx, double cy, double x, double y) = 0;
  virtual void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
  virtual void closePath() = 0;
  virtual void fill(const Color& c, bool evenOdd = false) = 0;
  virtual void stroke(const Color& c, double width) = 0;
  virtual void clip() = 0;
  // Cuts the clip to the union of device rectangles on whole pixels (a
  // frame's damage); the transform is identity after it and the path empty.
  virtual void clipToPixels(const std::vector<Rect>& rects) {
    setTransform({});
    beginPath();
    for (const Rect& r : rects) {
      moveTo(r.x, r.y);
      lineTo(r.right(), r.y);
      lineTo(r.right(), r.bottom());
      lineTo(r.x, r.bottom());
      closePath();
    }
    clip();
    beginPath();
  }

  // Text on a baseline starting at (x, y), aligned on x. Emoji are drawn with
  // an emoji font family (the painter maps "emoji" to the colour emoji font).
  virtual void fillText(const std::string& utf8, const Font& font, const Color& c, TextAlign align, double x, double y) = 0;
  virtual TextMetrics measureText(const std::string& utf8, const Font& font) = 0;

  // Draws `image` into `dst`, bilinear when scaled if `smooth`.
  virtual void drawImage(const BitmapData& image, const Rect& dst, bool smooth = true) = 0;

  // Draws `surface` one to one with its top-left pixel at device (x, y), at
  // the current alpha, under the clip, ignoring the transform. `part` (in
  // its pixels) holds all of it that the clip lets through: a painter may
  // draw just that.
  virtual void drawSurface(const Surface& surface, const Rect& part, double x, double y) = 0;

  virtual void clear(const Color& c) = 0;  // the whole surface, ignoring transform and clip
};

// Makes painters and reads and writes picture files; one per platform.
class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual std::unique_ptr<Painter> painterFor(BitmapData& target) = 0;
  // A clear surface of width x height pixels and a painter into it.
  virtual std::unique_ptr<Surface> makeSurface(int width, int height) = 0;
  virtual std::unique_ptr<Painter> painterFor(Surface& target) = 0;
  // Whether the renderer keeps a shape's pixels that blit one to one in a
  // surface: where reading pixels back costs more than the scans that find
  // their ink and opaque areas save (a page's canvas).
  virtual bool rastersOnSurfaces() const { return false; }
  // Measures text without a target (layout, bounds).
  virtual TextMetrics measureText(const std::string& utf8, const Font& font) = 0;
  // nullopt when the bytes are not a picture this platform reads.
  virtual std::optional<BitmapData> decodeImage(const std::vector<uint8_t>& bytes) = 0;
  virtual std::vector<uint8_t> encodePng(const BitmapData& image) = 0;
};

}  // namespace rt
