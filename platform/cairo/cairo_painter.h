// rt::Painter over a cairo context.
//
// - Draws into a BitmapData's own pixels (no copy) and touches the bitmap
//   when the painter goes away, or into any cairo context the platform has.
// - Keeps canvas semantics where cairo differs: global alpha saved with
//   save/restore, fill/stroke/clip/text leave the path alone, a singular
//   transform draws nothing (cairo would put the context into its error
//   state for good), and an unmatched restore is ignored.
// - Blits a picture that lands one to one on whole pixels of a bitmap target
//   straight through pixman, the compositor under cairo's own paint, without
//   the cost of a cairo paint per call: a scene of many small sprites (snow)
//   is mostly such blits. The pixels are the ones cairo's paint gives.
// - A surface (CairoSurface) is a bitmap of its own, composited as a picture.
// - Caches a BitmapData's cairo surface in its platformCache, marked dirty
//   when the bitmap's version moves on.
#pragma once

#include <memory>
#include <vector>

#include <cairo.h>
#include <pixman.h>

#include "platform/cairo/cairo_fonts.h"
#include "runtime/painter.h"

namespace plat {

// A surface of cairo's: pixels in memory, painted by a CairoPainter and
// composited by one as a picture (only what the clip lets through).
struct CairoSurface final : rt::Surface {
  CairoSurface(int width, int height) : pixels(width, height) {}
  rt::BitmapData pixels;
};

class CairoPainter final : public rt::Painter {
 public:
  // Paints into `target`'s pixels; `target` must outlive the painter.
  CairoPainter(rt::BitmapData& target, std::shared_ptr<CairoFonts> fonts);
  // Paints through `cr` (a window surface, say); takes its own reference.
  CairoPainter(cairo_t* cr, std::shared_ptr<CairoFonts> fonts);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void save() override;
  void restore() override;
  void transform(const rt::Matrix& m) override;
  void setTransform(const rt::Matrix& m) override;
  void setAlpha(double alpha) override;

  void beginPath() override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void quadTo(double cx, double cy, double x, double y) override;
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
  void closePath() override;
  void fill(const rt::Color& c, bool evenOdd = false) override;
  void stroke(const rt::Color& c, double width) override;
  void clip() override;
  void clipToPixels(const std::vector<rt::Rect>& rects) override;

  void fillText(const std::string& utf8, const rt::Font& font, const rt::Color& c, rt::TextAlign align, double x,
                double y) override;
  rt::TextMetrics measureText(const std::string& utf8, const rt::Font& font) override;

  void drawImage(const rt::BitmapData& image, const rt::Rect& dst, bool smooth = true) override;
  void drawSurface(const rt::Surface& surface, const rt::Rect& part, double x, double y) override;

  void clear(const rt::Color& c) override;

  cairo_t* context() const { return cr_; }

 private:
  struct State {
    double alpha = 1;
    bool singular = false;  // the transform collapses everything: draw nothing
    // The clip as whole device pixels when it is a set of those (empty: none);
    // a clip of any other shape keeps blits on cairo's own path.
    std::shared_ptr<const std::vector<pixman_box32_t>> clipBoxes;
    bool clipOther = false;
    bool clipBanded = false;  // clipBoxes go down the frame in bands, as a region's do
    bool clipOwed = false;    // clipBoxes are not yet cairo's clip (see settleClip)
    // The region of clipToPixels, whose boxes clipBoxes are.
    std::shared_ptr<pixman_region32_t> clipRegion;
  };

  void setSource(const rt::Color& c);
  // Makes an owed clip cairo's own before cairo draws.
  void settleClip();
  // The pixman blit when `image` lands on whole pixels one to one; false: not such a draw.
  bool blit(const rt::BitmapData& image, const rt::Rect& dst);

  cairo_t* cr_ = nullptr;
  rt::BitmapData* target_ = nullptr;
  pixman_image_t* targetImage_ = nullptr;  // over target_'s pixels
  std::shared_ptr<CairoFonts> fonts_;
  State state_;
  std::vector<State> saved_;
};

// The cairo surface over `image`'s pixels, made or refreshed on demand;
// nullptr when the image has no pixels or cairo cannot wrap them.
cairo_surface_t* cairoSurfaceOf(const rt::BitmapData& image);
// The pixman image over the same pixels, kept beside the surface.
pixman_image_t* pixmanImageOf(const rt::BitmapData& image);

}  // namespace plat
