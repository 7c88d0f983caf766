// rt::Painter over a canvas 2D context in the page.
//
// - One painter call is one canvas call; canvas semantics are the runtime's
//   own, so only what the cairo painter also guards is guarded here: a
//   singular or non-finite transform draws nothing, non-finite coordinates are
//   dropped, an unmatched restore is ignored.
// - A BitmapData is mirrored by a canvas of its own, kept in its
//   platformCache and refreshed from the pixels when the bitmap's version
//   moved on, so static art rasterised once is blitted canvas to canvas. A
//   painter into a bitmap copies the canvas back into the bitmap's pixels
//   when it goes away (filters and hit tests read them).
// - A blit one to one on whole pixels draws only the picture's ink, at the
//   pixels' own place under an identity transform, so that a run of them
//   sets no transform between them; such blits (a layer of snow flakes) are
//   gathered and cross to the page as one call, sent before anything else
//   touches the context and before any canvas is changed or freed.
// - A surface (CanvasSurface) is a canvas of its own, painted in place and
//   composited canvas to canvas, only the part that shows.
// - Text uses the page's fonts (the same files as the desktop); "emoji" is
//   drawn from the emoji sheet the build rendered with the desktop's font.
#pragma once

#include <string>
#include <vector>

#include "runtime/painter.h"

namespace plat {

// A surface in the browser: a canvas of the page's own, never read back.
struct CanvasSurface final : rt::Surface {
  CanvasSurface(int width, int height);
  ~CanvasSurface() override;
  CanvasSurface(const CanvasSurface&) = delete;
  CanvasSurface& operator=(const CanvasSurface&) = delete;
  int id;
};

class CanvasPainter final : public rt::Painter {
 public:
  // Paints into `target`'s canvas; its pixels are updated when the painter goes.
  explicit CanvasPainter(rt::BitmapData& target);
  // Paints into a canvas of the page (the screen), owned elsewhere.
  explicit CanvasPainter(int canvasId);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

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

  void fillText(const std::string& utf8, const rt::Font& font, const rt::Color& c, rt::TextAlign align, double x,
                double y) override;
  rt::TextMetrics measureText(const std::string& utf8, const rt::Font& font) override;

  void drawImage(const rt::BitmapData& image, const rt::Rect& dst, bool smooth = true) override;
  void drawSurface(const rt::Surface& surface, const rt::Rect& part, double x, double y) override;

  void clear(const rt::Color& c) override;

  // Draws the blits gathered so far.
  void flush();

 private:
  struct State {
    double alpha = 1;
    bool singular = false;
    rt::Matrix matrix;  // the current transform, to tell when a product collapses
  };
  // What the context itself holds: a transform or alpha set is passed on
  // only when something draws with it, and only when it differs, so a run of
  // blits one to one (snow flakes) costs one call each.
  struct Context {
    rt::Matrix matrix;
    double alpha = 1;
  };
  void passTransform();
  void passAlpha();
  // A part of canvas `source` one to one at device (x, y), gathered into the run.
  void blitPart(int source, const rt::Rect& part, double x, double y);

  int id_;
  rt::BitmapData* target_ = nullptr;
  State state_;
  std::vector<State> saved_;
  Context context_;
  std::vector<Context> contextSaved_;
  // Blits not yet drawn: source canvas, part (x, y, w, h), place (x, y).
  static constexpr size_t kRunStride = 7;
  std::vector<double> run_;
};

// The canvas mirroring `image`, made or refreshed on demand; 0 when the image
// has no pixels.
int canvasOf(const rt::BitmapData& image);

// Text measured as the canvas painter draws it (used without a painter too).
rt::TextMetrics measureWebText(const std::string& utf8, const rt::Font& font);

}  // namespace plat
