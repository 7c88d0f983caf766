#include "platform/cairo/cairo_painter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/cairo/painter_values.h"
#include "runtime/log.h"

namespace plat {

namespace {

cairo_matrix_t toCairo(const rt::Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

// A surface over pixels we do not own; cairo never frees them.
cairo_surface_t* wrapPixels(uint32_t* pixels, int width, int height) {
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (stride != width * 4) {
    // Cannot happen for ARGB32 today; if cairo ever pads rows, drawing stops rather than smearing.
    rt::debugLine("cairo: ARGB32 stride " + std::to_string(stride) + " for width " + std::to_string(width) +
                  " does not match the bitmap's rows");
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  }
  if (!pixels) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width,
                                             height, stride);
}

// What a BitmapData's platformCache holds here. It remembers which memory it
// wraps: a copied BitmapData carries the original's cache along, and must not
// draw the original's pixels.
struct ImageSurface {
  cairo_surface_t* surface = nullptr;
  pixman_image_t* image = nullptr;  // reads the pixels where they lie: nothing to refresh
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;

  ImageSurface(const uint32_t* p, int w, int h)
      : surface(wrapPixels(const_cast<uint32_t*>(p), w, h)),
        image(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, const_cast<uint32_t*>(p), w * 4)),
        pixels(p),
        width(w),
        height(h) {}
  ~ImageSurface() {
    cairo_surface_destroy(surface);
    if (image) pixman_image_unref(image);
  }
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;
};

// Device pixels map one to one onto image pixels (flips and quarter turns
// included), so nearest sampling is exact.
bool unscaled(const cairo_matrix_t& m) {
  auto unit = [](double v) { return std::abs(std::abs(v) - 1) < 1e-6; };
  auto zero = [](double v) { return std::abs(v) < 1e-6; };
  return (unit(m.xx) && unit(m.yy) && zero(m.xy) && zero(m.yx)) ||
         (zero(m.xx) && zero(m.yy) && unit(m.xy) && unit(m.yx));
}

}  // namespace

namespace {

ImageSurface* cacheOf(const rt::BitmapData& image) {
  if (image.empty() || !image.pixels()) return nullptr;
  // The cache is the platform's slot on the bitmap; filling it does not change the pixels.
  auto& cache = const_cast<std::shared_ptr<void>&>(image.platformCache);
  auto& cacheVersion = const_cast<uint64_t&>(image.platformCacheVersion);
  auto* entry = static_cast<ImageSurface*>(cache.get());
  if (!entry || entry->pixels != image.pixels() || entry->width != image.width() || entry->height != image.height()) {
    auto fresh = std::make_shared<ImageSurface>(image.pixels(), image.width(), image.height());
    entry = fresh.get();
    cache = std::move(fresh);
    cacheVersion = image.version();
  } else if (cacheVersion != image.version()) {
    // The surface shares the bitmap's memory: telling cairo is all a refresh takes.
    cairo_surface_mark_dirty(entry->surface);
    cacheVersion = image.version();
  }
  return entry;
}

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-9; }

// Pictures of at least this many pixels composite through the clip's region.
constexpr int64_t kRegionBlit = 64 * 64;

}  // namespace

cairo_surface_t* cairoSurfaceOf(const rt::BitmapData& image) {
  ImageSurface* entry = cacheOf(image);
  if (!entry || cairo_surface_status(entry->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return entry->surface;
}

pixman_image_t* pixmanImageOf(const rt::BitmapData& image) {
  ImageSurface* entry = cacheOf(image);
  return entry ? entry->image : nullptr;
}

CairoPainter::CairoPainter(rt::BitmapData& target, std::shared_ptr<CairoFonts> fonts)
    : target_(&target), fonts_(std::move(fonts)) {
  cairo_surface_t* surface = wrapPixels(target.pixels(), target.width(), target.height());
  cr_ = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context holds it
  if (target.pixels() && !target.empty())
    targetImage_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width(), target.height(), target.pixels(), target.width() * 4);
}

CairoPainter::CairoPainter(cairo_t* cr, std::shared_ptr<CairoFonts> fonts)
    : cr_(cairo_reference(cr)), fonts_(std::move(fonts)) {}

CairoPainter::~CairoPainter() {
  cairo_surface_flush(cairo_get_target(cr_));
  cairo_destroy(cr_);
  if (targetImage_) pixman_image_unref(targetImage_);
  if (target_) target_->touch();
}

void CairoPainter::save() {
  saved_.push_back(state_);
  cairo_save(cr_);
}

void CairoPainter::restore() {
  if (saved_.empty()) return;  // cairo would fail the context for good
  state_ = saved_.back();
  saved_.pop_back();
  cairo_restore(cr_);
}

void CairoPainter::transform(const rt::Matrix& m) {
  if (state_.singular) return;  // stays singular whatever is multiplied in
  if (!finite(m) || !m.invertible()) {
    state_.singular = true;
    return;
  }
  cairo_matrix_t cm = toCairo(m);
  cairo_transform(cr_, &cm);
  cairo_matrix_t now;
  cairo_get_matrix(cr_, &now);
  // Two fine matrices can still multiply down to nothing.
  if (std::abs(now.xx * now.yy - now.xy * now.yx) <= 1e-12) state_.singular = true;
}

void CairoPainter::setTransform(const rt::Matrix& m) {
  state_.singular = !finite(m) || !m.invertible();
  if (state_.singular) return;
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr_, &cm);
}

void CairoPainter::setAlpha(double alpha) { state_.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0; }

void CairoPainter::beginPath() { cairo_new_path(cr_); }

void CairoPainter::moveTo(double x, double y) {
  if (!state_.singular && finite({x, y})) cairo_move_to(cr_, x, y);
}

void CairoPainter::lineTo(double x, double y) {
  if (!state_.singular && finite({x, y})) cairo_line_to(cr_, x, y);
}

void CairoPainter::quadTo(double cx, double cy, double x, double y) {
  if (state_.singular || !finite({cx, cy, x, y})) return;
  // Like canvas, a curve with no start begins at its control point.
  if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, cx, cy);
  double x0, y0;
  cairo_get_current_point(cr_, &x0, &y0);
  // The cubic through the same points: controls two thirds of the way to the quad's.
  cairo_curve_to(cr_, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                 y + 2.0 / 3.0 * (cy - y), x, y);
}

void CairoPainter::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (state_.singular || !finite({c1x, c1y, c2x, c2y, x, y})) return;
  if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, c1x, c1y);
  cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
}

void CairoPainter::closePath() { cairo_close_path(cr_); }

void CairoPainter::setSource(const rt::Color& c) {
  cairo_set_source_rgba(cr_, channel(c.r), channel(c.g), channel(c.b), channel(c.a) * state_.alpha);
}

void CairoPainter::fill(const rt::Color& c, bool evenOdd) {
  if (state_.singular) return;
  settleClip();
  setSource(c);
  cairo_set_fill_rule(cr_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(cr_);
}

void CairoPainter::stroke(const rt::Color& c, double width) {
  if (state_.singular || !std::isfinite(width) || width <= 0) return;
  settleClip();
  setSource(c);
  cairo_set_line_width(cr_, width);
  cairo_stroke_preserve(cr_);
}

void CairoPainter::clip() {
  if (state_.singular) return;
  settleClip();
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_clip_preserve(cr_);
  // Remember it as whole pixels if it is that (the renderer's damage is).
  state_.clipBoxes.reset();
  state_.clipRegion.reset();
  state_.clipOther = true;
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !whole(m.x0) || !whole(m.y0)) return;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr_);
  if (list->status == CAIRO_STATUS_SUCCESS) {
    auto boxes = std::make_shared<std::vector<pixman_box32_t>>();
    bool onPixels = true;
    for (int i = 0; i < list->num_rectangles && onPixels; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      double x = r.x + m.x0, y = r.y + m.y0;
      onPixels = whole(x) && whole(y) && whole(r.width) && whole(r.height);
      boxes->push_back({int32_t(std::lround(x)), int32_t(std::lround(y)), int32_t(std::lround(x + r.width)),
                        int32_t(std::lround(y + r.height))});
    }
    if (onPixels) {
      // A region's boxes come in bands down the frame: a blit then visits only
      // the boxes of the rows it covers, not every piece of a scattered damage.
      state_.clipBanded = std::adjacent_find(boxes->begin(), boxes->end(), [](const pixman_box32_t& a, const pixman_box32_t& b) {
                            return b.y1 < a.y1 || b.y2 < a.y2;
                          }) == boxes->end();
      state_.clipBoxes = std::move(boxes);
      state_.clipOther = false;
    }
  }
  cairo_rectangle_list_destroy(list);
}

void CairoPainter::clipToPixels(const std::vector<rt::Rect>& rects) {
  setTransform({});
  cairo_new_path(cr_);
  bool pixels = !state_.clipBoxes && !state_.clipOther;
  for (const rt::Rect& r : rects)
    pixels = pixels && whole(r.x) && whole(r.y) && whole(r.right()) && whole(r.bottom()) && std::abs(r.x) < 1e8 &&
             std::abs(r.y) < 1e8 && std::abs(r.right()) < 1e8 && std::abs(r.bottom()) < 1e8;
  if (!pixels) {
    rt::Painter::clipToPixels(rects);
    return;
  }
  // Blits keep to the region's boxes themselves; cairo is told of them only
  // when a draw of its own comes: tessellating a path of many pieces costs
  // more than the small pictures drawn in them.
  std::vector<pixman_box32_t> pieces;
  pieces.reserve(rects.size());
  for (const rt::Rect& r : rects)
    if (!r.empty())
      pieces.push_back({int32_t(std::lround(r.x)), int32_t(std::lround(r.y)), int32_t(std::lround(r.right())),
                        int32_t(std::lround(r.bottom()))});
  auto region = std::shared_ptr<pixman_region32_t>(new pixman_region32_t, [](pixman_region32_t* r) {
    pixman_region32_fini(r);
    delete r;
  });
  pixman_region32_init_rects(region.get(), pieces.data(), int(pieces.size()));
  int n = 0;
  const pixman_box32_t* banded = pixman_region32_rectangles(region.get(), &n);
  state_.clipBoxes = std::make_shared<std::vector<pixman_box32_t>>(banded, banded + n);
  state_.clipRegion = std::move(region);
  state_.clipBanded = true;  // a region's boxes go down the frame in bands
  state_.clipOwed = true;
}

void CairoPainter::settleClip() {
  if (!state_.clipOwed) return;
  state_.clipOwed = false;
  // The path being drawn stays as it is; the boxes are device pixels.
  cairo_path_t* path = cairo_copy_path(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_new_path(cr_);
  for (const pixman_box32_t& b : *state_.clipBoxes) cairo_rectangle(cr_, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
  if (path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, path);
  cairo_path_destroy(path);
}

bool CairoPainter::blit(const rt::BitmapData& image, const rt::Rect& dst) {
  if (!targetImage_ || state_.clipOther || dst.width != image.width() || dst.height != image.height()) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) return false;
  double x = m.x0 + dst.x, y = m.y0 + dst.y;
  if (!whole(x) || !whole(y) || std::abs(x) > 1e8 || std::abs(y) > 1e8) return false;
  pixman_image_t* source = pixmanImageOf(image);
  if (!source) return false;
  // Clear pixels leave what is under them as it was: only the ink is composited.
  const rt::Rect ink = image.inkArea();
  if (ink.empty()) return true;
  pixman_image_t* mask = nullptr;
  if (state_.alpha < 1) {
    // The solid mask cairo's paint_with_alpha composites with.
    pixman_color_t c{0, 0, 0, uint16_t(std::lround(state_.alpha * 0xffff))};
    mask = pixman_image_create_solid_fill(&c);
  }
  const int32_t left = int32_t(std::lround(x)), top = int32_t(std::lround(y));
  pixman_box32_t area{left + int32_t(ink.x), top + int32_t(ink.y), left + int32_t(ink.right()), top + int32_t(ink.bottom())};
  pixman_box32_t frame{0, 0, target_->width(), target_->height()};
  // Over opaque pixels OVER is a copy: the opaque middle of a backdrop goes as SRC.
  pixman_box32_t solid{0, 0, 0, 0};
  if (!mask) {
    rt::Rect o = image.opaqueArea();
    solid = {left + int32_t(o.x), top + int32_t(o.y), left + int32_t(o.right()), top + int32_t(o.bottom())};
  }
  auto piece = [&](pixman_op_t op, int32_t l, int32_t t, int32_t r, int32_t b) {
    if (r > l && b > t) pixman_image_composite32(op, source, mask, targetImage_, l - left, t - top, 0, 0, l, t, r - l, b - t);
  };
  auto composite = [&](const pixman_box32_t& limit) {
    int32_t l = std::max({area.x1, limit.x1, frame.x1}), t = std::max({area.y1, limit.y1, frame.y1});
    int32_t r = std::min({area.x2, limit.x2, frame.x2}), b = std::min({area.y2, limit.y2, frame.y2});
    if (r <= l || b <= t) return;
    int32_t sl = std::max(l, solid.x1), st = std::max(t, solid.y1), sr = std::min(r, solid.x2), sb = std::min(b, solid.y2);
    if (sr <= sl || sb <= st) {
      piece(PIXMAN_OP_OVER, l, t, r, b);
      return;
    }
    piece(PIXMAN_OP_SRC, sl, st, sr, sb);
    piece(PIXMAN_OP_OVER, l, t, r, st);    // above
    piece(PIXMAN_OP_OVER, l, sb, r, b);    // below
    piece(PIXMAN_OP_OVER, l, st, sl, sb);  // left
    piece(PIXMAN_OP_OVER, sr, st, r, sb);  // right
  };
  const std::vector<pixman_box32_t>* boxes = state_.clipBoxes.get();
  if (!boxes) {
    composite(frame);
  } else if (state_.clipRegion && int64_t(area.x2 - area.x1) * (area.y2 - area.y1) >= kRegionBlit) {
    // A large picture (a backdrop) under many boxes: pixman walks the region
    // itself, at far less than a composite call a box.
    pixman_image_set_clip_region32(targetImage_, state_.clipRegion.get());
    composite(frame);
    pixman_image_set_clip_region32(targetImage_, nullptr);
  } else if (state_.clipBanded) {
    // Only the bands of the rows the picture covers.
    auto box = std::partition_point(boxes->begin(), boxes->end(), [&](const pixman_box32_t& b) { return b.y2 <= area.y1; });
    for (; box != boxes->end() && box->y1 < area.y2; ++box) composite(*box);
  } else {
    for (const pixman_box32_t& box : *boxes) composite(box);
  }
  if (mask) pixman_image_unref(mask);
  return true;
}

void CairoPainter::drawSurface(const rt::Surface& surface, const rt::Rect&, double x, double y) {
  // The clip already keeps the blit to the part that shows.
  const rt::BitmapData& pixels = static_cast<const CairoSurface&>(surface).pixels;
  save();
  setTransform({});
  drawImage(pixels, {x, y, double(pixels.width()), double(pixels.height())}, false);
  restore();
}

void CairoPainter::fillText(const std::string& utf8, const rt::Font& font, const rt::Color& c, rt::TextAlign align,
                            double x, double y) {
  if (state_.singular || !finite({x, y})) return;
  std::string text = cleanText(utf8);
  if (text.empty() || !fonts_->select(cr_, font)) return;
  if (align != rt::TextAlign::Left) {
    double width = fonts_->measure(text, font).width;
    x -= align == rt::TextAlign::Center ? width / 2 : width;
  }
  // Glyphs placed by hand, not show_text: that would move the current point
  // and so change the path the caller may still fill.
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  cairo_status_t status = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), x, y, text.data(),
                                                           int(text.size()), &glyphs, &count, nullptr, nullptr, nullptr);
  if (status != CAIRO_STATUS_SUCCESS) return;
  settleClip();
  setSource(c);
  bool colour = fonts_->face(font).colour;
  if (colour && state_.alpha < 1) {
    // Colour glyphs ignore the source's alpha; fade them as a group instead.
    cairo_push_group(cr_);
    cairo_show_glyphs(cr_, glyphs, count);
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, state_.alpha);
  } else {
    cairo_show_glyphs(cr_, glyphs, count);
  }
  cairo_glyph_free(glyphs);
}

rt::TextMetrics CairoPainter::measureText(const std::string& utf8, const rt::Font& font) {
  return fonts_->measure(cleanText(utf8), font);
}

void CairoPainter::drawImage(const rt::BitmapData& image, const rt::Rect& dst, bool smooth) {
  if (state_.singular || dst.empty() || !finite({dst.x, dst.y, dst.width, dst.height}) || state_.alpha <= 0) return;
  if (blit(image, dst)) return;
  settleClip();
  cairo_surface_t* surface = cairoSurfaceOf(image);
  if (!surface) return;
  double sx = dst.width / image.width(), sy = dst.height / image.height();

  cairo_matrix_t device;
  cairo_get_matrix(cr_, &device);
  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, sx, sy);
  cairo_matrix_multiply(&device, &scale, &device);  // image pixels to device pixels
  bool bilinear = smooth && !unscaled(device);

  cairo_set_source_surface(cr_, surface, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr_);
  cairo_matrix_t toImage;  // user space to image pixels
  cairo_matrix_init_scale(&toImage, 1 / sx, 1 / sy);
  cairo_matrix_translate(&toImage, -dst.x, -dst.y);
  cairo_pattern_set_matrix(pattern, &toImage);
  cairo_pattern_set_filter(pattern, bilinear ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_FAST);
  cairo_path_t* path = nullptr;
  if (bilinear) {
    // Filtering past the border would blend in transparency and leave a
    // faint seam round every scaled picture; repeat the edge pixels and clip.
    // The clip needs the path, which the caller may not be done with.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    if (cairo_has_current_point(cr_)) path = cairo_copy_path(cr_);
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, dst.x, dst.y, dst.width, dst.height);
    cairo_clip(cr_);
  }
  if (state_.alpha < 1)
    cairo_paint_with_alpha(cr_, state_.alpha);
  else
    cairo_paint(cr_);
  if (bilinear) cairo_restore(cr_);
  if (path) {
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
  }
  // Let go of the surface: the bitmap may be destroyed before this context is.
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

// Like a canvas clearRect, global alpha does not apply: the pixels become `c`.
void CairoPainter::clear(const rt::Color& c) {
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  cairo_paint(cr_);
  cairo_restore(cr_);
}

}  // namespace plat
