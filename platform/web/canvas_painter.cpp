/*
 * Carries out the painter's calls on canvas 2D contexts in the page, each addressed by an id;
 * without a canvas (id 0) drawing does nothing. `state_` is what the caller asked for and
 * `context_` what the page's context holds, and passTransform and passAlpha bring the second up to
 * the first just before a call that depends on it. canvasOf keeps a canvas in step with a bitmap's
 * pixels; a painter into a bitmap starts from that canvas and copies the result back in its
 * destructor.
 */
#include "platform/web/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "platform/cairo/painter_values.h"
#include "platform/cairo/clean_text.h"
#include "platform/web/web_js.h"

namespace plat {

namespace {

// Measuring and drawing share this test, so a size that is refused gets default metrics and draws
// nothing.
bool usableSize(double size) { return std::isfinite(size) && size > 0 && size < 1e5; }

// What a BitmapData's platformCache holds here: the canvas mirroring it, and
// which pixels it mirrors (a copied BitmapData carries the original's cache).
struct BitmapCanvas {
  int id = 0;
  // Only compared in canvasOf, never read through; it does not keep the pixels alive.
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  BitmapCanvas(const uint32_t* p, int w, int h) : id(kw_canvas_new(w, h)), pixels(p), width(w), height(h) {}
  ~BitmapCanvas() { kw_canvas_free(id); }
  // A copy would free the same canvas id a second time.
  BitmapCanvas(const BitmapCanvas&) = delete;
  BitmapCanvas& operator=(const BitmapCanvas&) = delete;
};

// "family|size|bold|italic", the key the page's font cache uses.
std::string fontSpec(const rt::Font& font) {
  char size[32];
  // Prints 12.0 as "12" and 12.5 as "12.5"; sizes that agree to six significant digits share a
  // key.
  std::snprintf(size, sizeof size, "%.6g", font.size);
  return font.family + "|" + size + "|" + (font.bold ? "1" : "0") + "|" + (font.italic ? "1" : "0");
}

bool isEmoji(const rt::Font& font) { return font.family == "emoji"; }

}  // namespace

int canvasOf(const rt::BitmapData& image) {
  if (image.empty() || !image.pixels()) return 0;
  auto& cache = image.platformCache;
  auto* entry = static_cast<BitmapCanvas*>(cache.get());
  // A copied bitmap whose pixels lie elsewhere fails this test and gets its own canvas. Replacing
  // the cache gives up only this bitmap's share, so the original keeps its canvas.
  if (!entry || entry->pixels != image.pixels() || entry->width != image.width() || entry->height != image.height()) {
    auto fresh = std::make_shared<BitmapCanvas>(image.pixels(), image.width(), image.height());
    entry = fresh.get();
    cache = std::move(fresh);
    // A new canvas is clear: pixels with no ink (a raster about to be drawn) need no copy.
    image.platformCacheVersion = image.inkArea().empty() ? image.version() : 0;
  }
  if (image.platformCacheVersion != image.version()) {
    kw_canvas_put(entry->id, image.pixels(), image.width(), image.height());
    image.platformCacheVersion = image.version();
  }
  return entry->id;
}

rt::TextMetrics measureWebText(const std::string& utf8, const rt::Font& font) {
  rt::TextMetrics m;
  if (!usableSize(font.size)) return m;
  std::string text = cleanText(utf8);
  double extents[2] = {0.93, 0.24};  // DejaVu's, should the page know none
  kw_font_extents(font.family.c_str(), extents);
  m.ascent = extents[0] * font.size;
  m.descent = extents[1] * font.size;
  // Returns after the heights are set, so an empty line still has them: at size 20 the default
  // extents give 18.6 and 4.8.
  if (text.empty()) return m;
  if (isEmoji(font)) {
    double advance = kw_emoji_advance(text.c_str());
    // A negative advance counts as one em, 20 wide at size 20.
    m.width = (advance < 0 ? 1.0 : advance) * font.size;
  } else {
    m.width = kw_measure_text(text.c_str(), fontSpec(font).c_str());
  }
  return m;
}

CanvasPainter::CanvasPainter(rt::BitmapData& target) : id_(canvasOf(target)), target_(&target) {
  if (id_) kw_save(id_);
}

// `context_` starts as the identity with alpha 1, so the canvas handed in must be in that state.
// The save here lets the destructor give the context back as it was.
CanvasPainter::CanvasPainter(int canvasId) : id_(canvasId) {
  if (id_) kw_save(id_);
}

CanvasPainter::~CanvasPainter() {
  if (!id_) return;
  // One restore for each save() still open and one for the constructor's own: two left open make
  // three.
  for (size_t i = 0; i <= saved_.size(); ++i) kw_restore(id_);
  if (target_) {
    kw_canvas_get(id_, target_->pixels(), target_->width(), target_->height());
    // touch() comes before the version is recorded, so that canvasOf later finds both equal and
    // does not upload the pixels again.
    target_->touch();
    target_->platformCacheVersion = target_->version();  // the canvas already shows these pixels
  }
}

namespace {

// Compares exactly: a tolerance would leave the context on a slightly old transform, while a
// needless difference costs just one more call.
bool same(const rt::Matrix& p, const rt::Matrix& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

}  // namespace

void CanvasPainter::passTransform() {
  if (!id_ || same(context_.matrix, state_.matrix)) return;
  const rt::Matrix& m = state_.matrix;
  kw_set_transform(id_, m.a, m.b, m.c, m.d, m.tx, m.ty);
  context_.matrix = m;
}

void CanvasPainter::passAlpha() {
  if (!id_ || context_.alpha == state_.alpha) return;
  kw_alpha(id_, state_.alpha);
  context_.alpha = state_.alpha;
}

void CanvasPainter::save() {
  saved_.push_back(state_);
  // `context_` may lag behind `state_`, and the page saves the lagging values. After setAlpha(0.5)
  // and save() the context may still hold 1; restoring its own copy lets the next draw see the
  // difference and pass 0.5.
  contextSaved_.push_back(context_);
  if (id_) kw_save(id_);
}

void CanvasPainter::restore() {
  // Ignoring an unmatched restore also keeps the constructor's save in place for the destructor.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  context_ = contextSaved_.back();
  contextSaved_.pop_back();
  if (id_) kw_restore(id_);
}

void CanvasPainter::transform(const rt::Matrix& m) {
  if (state_.singular) return;
  if (!finite(m) || !m.invertible()) {
    state_.singular = true;
    return;
  }
  // kw_transform multiplies onto what the context holds, so a setTransform still pending has to
  // reach it first.
  passTransform();
  state_.matrix = state_.matrix * m;
  // A product can collapse though neither factor is zero: two x scales of 1e-200 give 1e-400,
  // which underflows to 0. Drawing then stops until restore() or a usable setTransform().
  if (!state_.matrix.invertible()) state_.singular = true;
  if (id_) kw_transform(id_, m.a, m.b, m.c, m.d, m.tx, m.ty);
  context_.matrix = state_.matrix;
}

// Only noted here; passTransform sends it when something needs it. A usable matrix also ends an
// earlier singular state.
void CanvasPainter::setTransform(const rt::Matrix& m) {
  state_.singular = !finite(m) || !m.invertible();
  if (state_.singular) return;
  state_.matrix = m;
}

void CanvasPainter::setAlpha(double alpha) {
  state_.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
}

void CanvasPainter::beginPath() {
  if (id_) kw_begin_path(id_);
}

void CanvasPainter::moveTo(double x, double y) {
  if (!id_ || state_.singular || !finite({x, y})) return;
  // A canvas places each point by the transform in force when it is added, so waiting until the
  // fill would be too late.
  passTransform();
  kw_move_to(id_, x, y);
}

void CanvasPainter::lineTo(double x, double y) {
  if (!id_ || state_.singular || !finite({x, y})) return;
  passTransform();
  kw_line_to(id_, x, y);
}

void CanvasPainter::quadTo(double cx, double cy, double x, double y) {
  if (!id_ || state_.singular || !finite({cx, cy, x, y})) return;
  passTransform();
  kw_quad_to(id_, cx, cy, x, y);
}

void CanvasPainter::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!id_ || state_.singular || !finite({c1x, c1y, c2x, c2y, x, y})) return;
  passTransform();
  kw_cubic_to(id_, c1x, c1y, c2x, c2y, x, y);
}

void CanvasPainter::closePath() {
  if (id_) kw_close_path(id_);
}

void CanvasPainter::fill(const rt::Color& c, bool evenOdd) {
  if (!id_ || state_.singular) return;
  passTransform();
  passAlpha();
  kw_fill(id_, channel(c.r), channel(c.g), channel(c.b), channel(c.a), evenOdd ? 1 : 0);
}

void CanvasPainter::stroke(const rt::Color& c, double width) {
  if (!id_ || state_.singular || !std::isfinite(width) || width <= 0) return;
  // The line width follows the transform in force at the stroke: 2 under a scale of 3 covers 6
  // pixels.
  passTransform();
  passAlpha();
  kw_stroke(id_, channel(c.r), channel(c.g), channel(c.b), channel(c.a), width);
}

void CanvasPainter::clip() {
  if (!id_ || state_.singular) return;
  passTransform();
  kw_clip(id_);
}

void CanvasPainter::fillText(const std::string& utf8, const rt::Font& font, const rt::Color& c, rt::TextAlign align,
                             double x, double y) {
  if (!id_ || state_.singular || !finite({x, y}) || !usableSize(font.size)) return;
  std::string text = cleanText(utf8);
  if (text.empty()) return;
  passTransform();
  passAlpha();
  if (align != rt::TextAlign::Left) {
    // The page is given a left edge: with x 100 and a width of 40, centred text starts at 80 and
    // right-aligned text at 60.
    double width = measureWebText(text, font).width;
    x -= align == rt::TextAlign::Center ? width / 2 : width;
  }
  if (isEmoji(font)) {
    // A glyph the sheet lacks falls back on the phone's own emoji font.
    if (kw_emoji_draw(id_, text.c_str(), font.size, x, y)) return;
  }
  kw_fill_text(id_, text.c_str(), fontSpec(font).c_str(), channel(c.r), channel(c.g), channel(c.b), channel(c.a), x,
               y);
}

rt::TextMetrics CanvasPainter::measureText(const std::string& utf8, const rt::Font& font) {
  return measureWebText(utf8, font);
}

void CanvasPainter::drawImage(const rt::BitmapData& image, const rt::Rect& dst, bool smooth) {
  // Testing alpha here spares an invisible image the upload in canvasOf.
  if (!id_ || state_.singular || dst.empty() || !finite({dst.x, dst.y, dst.width, dst.height}) || state_.alpha <= 0)
    return;
  int source = canvasOf(image);
  if (!source) return;
  const rt::Matrix& m = state_.matrix;
  // Only the sum must be whole: tx 10.5 with dst.x 5.5 gives 16 and passes, while tx 10 with 5.5
  // does not.
  if (dst.width == image.width() && dst.height == image.height() && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 &&
      std::floor(m.tx + dst.x) == m.tx + dst.x && std::floor(m.ty + dst.y) == m.ty + dst.y) {
    // One to one on whole pixels nothing is resampled: clear pixels leave what
    // is under them as it was, so only the ink is composited, at its own place.
    const rt::Rect ink = image.inkArea();
    if (ink.empty()) return;
    // Only the context moves to the identity; `state_` keeps the caller's matrix, and the next
    // passTransform puts it back if it differs.
    if (!same(context_.matrix, rt::Matrix{})) {
      kw_set_transform(id_, 1, 0, 0, 1, 0, 0);
      context_.matrix = {};
    }
    passAlpha();
    // With tx 10, dst.x 5 and ink.x 3 the ink lands at 18.
    kw_draw_image_part(id_, source, ink.x, ink.y, ink.width, ink.height, m.tx + dst.x + ink.x, m.ty + dst.y + ink.y);
    return;
  }
  passTransform();
  passAlpha();
  kw_draw_image(id_, source, image.width(), image.height(), dst.x, dst.y, dst.width, dst.height, smooth ? 1 : 0);
}

// Uses neither transform nor alpha, and so works under a singular transform too.
void CanvasPainter::clear(const rt::Color& c) {
  if (id_) kw_clear(id_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

}  // namespace plat
