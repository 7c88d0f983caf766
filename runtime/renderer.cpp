#include "runtime/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap.h"
#include "runtime/container.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/text_layout.h"

namespace rt {
namespace {

void tracePath(Painter& painter, const PathData& path) {
  for (const PathCommand& c : path) {
    switch (c.op) {
      case PathCommand::Op::Move: painter.moveTo(c.v[0], c.v[1]); break;
      case PathCommand::Op::Line: painter.lineTo(c.v[0], c.v[1]); break;
      case PathCommand::Op::Quad: painter.quadTo(c.v[0], c.v[1], c.v[2], c.v[3]); break;
      case PathCommand::Op::Cubic: painter.cubicTo(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]); break;
      case PathCommand::Op::Close: painter.closePath(); break;
    }
  }
}

void traceRect(Painter& painter, const Rect& r) {
  painter.moveTo(r.x, r.y);
  painter.lineTo(r.right(), r.y);
  painter.lineTo(r.right(), r.bottom());
  painter.lineTo(r.x, r.bottom());
  painter.closePath();
}

void traceRoundRect(Painter& painter, const Rect& r, double radius) {
  radius = std::max(0.0, std::min({radius, r.width / 2, r.height / 2}));
  const double k = 0.5522847498 * radius;  // cubic approximation of a quarter circle
  double l = r.x, t = r.y, rr = r.right(), b = r.bottom();
  painter.moveTo(l + radius, t);
  painter.lineTo(rr - radius, t);
  painter.cubicTo(rr - radius + k, t, rr, t + radius - k, rr, t + radius);
  painter.lineTo(rr, b - radius);
  painter.cubicTo(rr, b - radius + k, rr - radius + k, b, rr - radius, b);
  painter.lineTo(l + radius, b);
  painter.cubicTo(l + radius - k, b, l, b - radius + k, l, b - radius);
  painter.lineTo(l, t + radius);
  painter.cubicTo(l, t + radius - k, l + radius - k, t, l + radius, t);
  painter.closePath();
}

void traceEllipse(Painter& painter, const Rect& r) {
  double rx = r.width / 2, ry = r.height / 2, cx = r.x + rx, cy = r.y + ry;
  const double k = 0.5522847498;
  painter.moveTo(cx + rx, cy);
  painter.cubicTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
  painter.cubicTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
  painter.cubicTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
  painter.cubicTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
  painter.closePath();
}

void paintText(Painter& painter, const std::string& text, const Rect& box, const TextStyle& style) {
  TextMetrics hg = painter.measureText("Hg", style.font);
  MeasureWith measure = [&](const std::string& s, const Font& f) { return painter.measureText(s, f).width; };
  TextLayout layout = fitText(text, box, style, measure, hg.ascent, hg.descent);
  double x = style.align == TextAlign::Left ? box.x + 2 : style.align == TextAlign::Center ? box.x + box.width / 2 : box.right() - 2;
  const double scale = style.font.size > 0 ? layout.font.size / style.font.size : 1;
  double y = firstBaseline(box, style, layout.lines.size(), layout.font, hg.ascent * scale, hg.descent * scale);
  for (const std::string& line : layout.lines) {
    if (layout.cjk == layout.font) {
      painter.fillText(line, layout.font, style.color, style.align, x, y);
    } else {
      // Run by run from the line's left end, each in its own face.
      double w = lineWidth(line, layout, measure);
      double left = style.align == TextAlign::Left ? x : style.align == TextAlign::Center ? x - w / 2 : x - w;
      for (const TextRun& run : textRuns(line, layout.font, layout.cjk)) {
        painter.fillText(run.text, run.font, style.color, TextAlign::Left, left, y);
        left += measure(run.text, run.font);
      }
    }
    y += lineHeight(layout.font);
  }
}

}  // namespace

void paintPrimitive(Painter& painter, const Primitive& p) {
  auto fillAndStroke = [&](bool evenOdd) {
    if (p.fill) painter.fill(*p.fill, evenOdd);
    if (p.stroke) painter.stroke(p.stroke->color, p.stroke->width);
  };
  switch (p.kind) {
    case PrimitiveKind::Rect:
      painter.beginPath();
      traceRect(painter, p.box);
      fillAndStroke(false);
      break;
    case PrimitiveKind::RoundRect:
      painter.beginPath();
      traceRoundRect(painter, p.box, p.radius);
      fillAndStroke(false);
      break;
    case PrimitiveKind::Ellipse:
      painter.beginPath();
      traceEllipse(painter, p.box);
      fillAndStroke(false);
      break;
    case PrimitiveKind::Path:
    case PrimitiveKind::Line:
      painter.beginPath();
      tracePath(painter, p.path);
      fillAndStroke(p.evenOdd);
      break;
    case PrimitiveKind::Text:
    case PrimitiveKind::TextField:
      paintText(painter, p.text, p.box, p.style);
      break;
    case PrimitiveKind::Emoji: {
      Font f = p.style.font;
      f.family = "emoji";
      if (f.size <= 0) f.size = p.box.height * 0.8;
      TextMetrics m = painter.measureText(p.text, f);
      double y = p.box.y + (p.box.height + m.ascent - m.descent) / 2;
      painter.fillText(p.text, f, Color{}, TextAlign::Center, p.box.x + p.box.width / 2, y);
      break;
    }
    case PrimitiveKind::Picture:
      break;  // pictures are Bitmap objects, drawn by the renderer
  }
}

namespace {

// Raster edges, whole-pixel snapping and antialiasing reach this far past an
// object's ink in device pixels.
constexpr double kInkSlack = 2;

// The whole pixels `r` touches.
Rect wholePixels(const Rect& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// Culling and clipping state for one render, put back however it ends.
struct AreaScope {
  std::vector<Rect>& area;
  std::vector<Rect> saved;
  AreaScope(std::vector<Rect>& a, std::vector<Rect> now) : area(a), saved(std::move(a)) { area = std::move(now); }
  ~AreaScope() { area = std::move(saved); }
  AreaScope(const AreaScope&) = delete;
  AreaScope& operator=(const AreaScope&) = delete;
};

// The pixels of a w x h raster drawn through `toPixels` that its art's
// largest opaque box surely covers whole (a pixel short of its edges, for
// the rounding), or empty. Where boxes meet, the antialiased edges of both
// leave a seam that is not opaque: only one box counts.
Rect surelyOpaque(const ShapeArt& art, const Matrix& toPixels, int w, int h) {
  if (art.opaque.empty()) return {};
  Rect r = toPixels.mapRect(art.opaque.front());
  const double l = std::max(0.0, std::ceil(r.x) + 1), t = std::max(0.0, std::ceil(r.y) + 1);
  const double rr = std::min(double(w), std::floor(r.right()) - 1), b = std::min(double(h), std::floor(r.bottom()) - 1);
  return rr > l && b > t ? Rect{l, t, rr - l, b - t} : Rect{};
}

}  // namespace

Rect Renderer::opaqueCover(const BitmapData& pixels, const Matrix& place, double alpha) {
  // Only a one-to-one blit on whole pixels at full alpha keeps opaque pixels opaque.
  if (alpha < 1 || place.a != 1 || place.d != 1 || place.b != 0 || place.c != 0 || place.tx != std::round(place.tx) ||
      place.ty != std::round(place.ty))
    return {};
  Rect o = pixels.opaqueArea();
  return o.empty() ? Rect{} : Rect{o.x + place.tx, o.y + place.ty, o.width, o.height};
}

void Renderer::blit(Painter& painter, const BitmapData& image, const Rect& dst, const Matrix& place, double alpha,
                    bool smooth) {
  // Every draw sets the transform and alpha it needs, so none is saved and
  // restored around a blit (a cairo save costs more than a small sprite).
  painter.setTransform(place);
  painter.setAlpha(alpha);
  painter.drawImage(image, dst, smooth);
}

bool Renderer::meets(const Rect& r) const {
  if (area_.empty()) return true;
  Rect ink = grown(r, kInkSlack);
  for (const Rect& a : area_)
    if (ink.intersects(a)) return true;
  return false;
}

void Renderer::layBackground(Painter& painter, const Rect& opaqueCover) {
  lastCover_ = opaqueCover;
  if (background_.painter != &painter) return;
  background_.painter = nullptr;
  if (firstCover_) {
    // A surface being drawn starts clear: no background, but its first draw's cover is noted.
    *firstCover_ = opaqueCover;
    return;
  }
  // Only where the first draw leaves pixels that are not surely opaque.
  std::vector<Rect> open;
  for (const Rect& r : area_) subtract(r, opaqueCover, open);
  if (open.empty()) return;  // the first draw hides it all
  // A colour that is not opaque would blend with the frame before: only a clear replaces it.
  if (background_.whole && (background_.color.a < 1 || (open.size() == 1 && containsRect(open[0], area_[0])))) {
    painter.clear(background_.color);
    return;
  }
  // An opaque colour fills as a clear would (inside the damage's clip, if any).
  painter.save();
  painter.setTransform({});
  painter.setAlpha(1);
  painter.beginPath();
  for (const Rect& r : open) traceRect(painter, r);
  painter.fill(background_.color);
  painter.beginPath();
  painter.restore();
}

void Renderer::drawStage(Stage& stage, Painter& painter, int width, int height) {
  Matrix toDevice = Matrix::scaling(width / stage.stageWidth(), height / stage.stageHeight());
  double deviceScale = toDevice.maxScale();
  ++frames_;
  frameW_ = width;
  frameH_ = height;
  keeping_ = keepSurfaces_;
  // Drawing runs no scripts, so the tree holds still: no copies of child lists.
  for (const auto& kid : stage.children()) draw(*kid, painter, toDevice, 1.0, deviceScale);
  keeping_ = false;
  layBackground(painter, {});  // nothing drew: the background still shows
  if (frames_ % 32 == 0) forget();
}

void Renderer::setKeepSurfaces(bool on) {
  keepSurfaces_ = on;
  if (on) return;
  for (auto& [object, k] : kept_) letGo(k);
  kept_.clear();
}

size_t Renderer::keptSurfaces() const {
  return size_t(std::count_if(kept_.begin(), kept_.end(), [](const auto& e) { return e.second.surface != nullptr; }));
}

void Renderer::letGo(Kept& kept) {
  if (!kept.surface) return;
  kept.surface.reset();
  keptPixels_ -= size_t(kept.place.width * kept.place.height);
  kept.place = kept.opaque = {};
}

void Renderer::forget() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    Kept& k = it->second;
    if (!k.object.get() || k.used + kForgetAfter < frames_) {
      letGo(k);
      it = kept_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::drawKept(Container& c, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  Kept& k = kept_[&c];  // references into the map outlive the inserts of the children below
  auto sameMatrix = [](const Matrix& p, const Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
  };
  if (k.object.get() != &c || k.version != c.treeVersion() || !sameMatrix(k.m, m) || k.alpha != alpha ||
      k.frameW != frameW_ || k.frameH != frameH_) {
    letGo(k);
    k.object = c.handle();
    k.version = c.treeVersion();
    k.m = m;
    k.alpha = alpha;
    k.frameW = frameW_;
    k.frameH = frameH_;
    k.still = k.draws = 0;
    k.refused = false;
  }
  k.used = frames_;
  if (!k.surface && !k.refused && k.still >= kKeepAfter && k.draws >= kKeepDraws) keep(c, k, deviceScale);
  if (k.surface) {
    if (!meets(k.place)) return;
    // Only the part the frame's area reaches is composited.
    Rect part;
    for (const Rect& a : area_) part = part.united(a.intersected(k.place));
    if (part.empty()) return;
    layBackground(painter, k.opaque);
    painter.setAlpha(1);
    painter.drawSurface(*k.surface, {part.x - k.place.x, part.y - k.place.y, part.width, part.height}, k.place.x,
                        k.place.y);
    ++draws_;
    return;
  }
  const int before = draws_;
  drawDirect(c, painter, m, alpha, deviceScale);
  if (draws_ == before) return;  // nothing of it was in the area: it cost nothing either
  k.draws = std::max(k.draws, draws_ - before);
  // A frame drawn whole reaches everything once; only damage that keeps
  // reaching a still group earns it a surface.
  if (inPieces_) ++k.still;
}

void Renderer::keep(Container& c, Kept& k, double deviceScale) {
  k.still = 0;  // should it not earn a surface now, it has to be drawn the same again first
  Rect ink = inkBounds(c, k.m, deviceScale);
  if (ink.empty()) return;
  ink = grown(ink, kInkSlack);
  const double l = std::max(0.0, std::floor(ink.x)), t = std::max(0.0, std::floor(ink.y));
  const double r = std::min(double(frameW_), std::ceil(ink.right())), b = std::min(double(frameH_), std::ceil(ink.bottom()));
  if (r <= l || b <= t || r - l > kMaxRaster || b - t > kMaxRaster) return;
  const size_t pixels = size_t(r - l) * size_t(b - t);
  const size_t budget = size_t(kKeptFrames) * size_t(frameW_) * size_t(frameH_);
  if (pixels > budget) return;
  // Surfaces inside this one are no longer drawn from.
  for (auto& [object, other] : kept_) {
    if (!other.surface || &other == &k) continue;
    const DisplayObject* o = other.object.get();
    while (o && o != &c) o = o->parent();
    if (o) letGo(other);
  }
  // Room is made from those drawn longest ago, never from those the frame
  // before or this one drew: they would be made again, and would then take
  // the room of others, frame after frame.
  while (keptPixels_ + pixels > budget) {
    Kept* oldest = nullptr;
    for (auto& [object, other] : kept_)
      if (other.surface && other.used + 1 < frames_ && (!oldest || other.used < oldest->used)) oldest = &other;
    if (!oldest) return;
    letGo(*oldest);
  }
  k.surface = graphics_.makeSurface(int(r - l), int(b - t));
  if (!k.surface) return;
  k.place = {l, t, r - l, b - t};
  keptPixels_ += pixels;
  Rect cover;
  std::vector<Drawn> drawn;
  {
    auto p = graphics_.painterFor(*k.surface);
    drawLog_ = &drawn;
    AreaScope whole(area_, {Rect{0, 0, r - l, b - t}});
    Background frame = background_;
    background_ = {p.get(), Color{}, true};
    firstCover_ = &cover;
    keeping_ = false;
    drawDirect(c, *p, Matrix::translation(-l, -t) * k.m, k.alpha, deviceScale);
    keeping_ = true;
    drawLog_ = nullptr;
    firstCover_ = nullptr;
    background_ = frame;
  }
  // Paint composited over paint gives the same pixels in a group as drawn
  // straight, to the last bit, where a pixel takes one draw only, or where
  // one of its draws is opaque (nothing under that one shows); elsewhere
  // the rounding differs, and a frame drawn partly one way and partly the
  // other would show seams: such a group is drawn directly.
  // (The check costs the cube of the draws at worst: a crowd is not kept.)
  k.refused = drawn.size() > kMaxKeptDraws;
  for (size_t i = 0; i < drawn.size() && !k.refused; ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      Rect both = drawn[i].ink.intersected(drawn[j].ink);
      if (both.empty()) continue;
      bool hidden = false;
      for (const Drawn& d : drawn) hidden = hidden || (!d.opaque.empty() && containsRect(d.opaque, both));
      if (!hidden) {
        k.refused = true;
        break;
      }
    }
  if (k.refused) {
    letGo(k);
    return;
  }
  // What the first draw made opaque stays so: later draws go over it.
  k.opaque = cover.empty() ? Rect{} : Rect{cover.x + l, cover.y + t, cover.width, cover.height}.intersected(k.place);
}

void Renderer::render(Stage& stage, const Color& background, BitmapData& target) {
  auto painter = graphics_.painterFor(target);
  render(stage, background, *painter, target.width(), target.height());
}

void Renderer::render(Stage& stage, const Color& background, Painter& painter, int width, int height) {
  AreaScope scope(area_, {Rect{0, 0, double(width), double(height)}});
  background_ = {&painter, background, true};
  inPieces_ = false;
  drawStage(stage, painter, width, height);
}

std::vector<Rect> Renderer::deviceArea(const DamageRegion& damage, int w, int h) {
  const Rect& stage = damage.stage();
  if (damage.empty() || w <= 0 || h <= 0 || stage.empty()) return {};
  double sx = w / stage.width, sy = h / stage.height;
  DamageRegion pixels({0, 0, double(w), double(h)});
  for (const Rect& r : damage.rects()) {
    double l = std::floor((r.x - stage.x) * sx - kInkSlack), t = std::floor((r.y - stage.y) * sy - kInkSlack);
    double rr = std::ceil((r.right() - stage.x) * sx + kInkSlack), b = std::ceil((r.bottom() - stage.y) * sy + kInkSlack);
    pixels.add({l, t, rr - l, b - t});
  }
  std::vector<Rect> out = pixels.rects();
  double sum = 0;
  for (const Rect& r : out) sum += area(r);
  // Every piece costs a pass of culling and clipping: pieces that nearly fill
  // their bounding box are cheaper drawn as the box.
  Rect box = pixels.bounds();
  if (out.size() > 1 && area(box) <= sum * 1.3) out = {box};
  return out;
}

std::vector<Rect> Renderer::render(Stage& stage, const Color& background, BitmapData& target, const DamageRegion& damage) {
  if (deviceArea(damage, target.width(), target.height()).empty()) return {};
  auto painter = graphics_.painterFor(target);
  return render(stage, background, *painter, target.width(), target.height(), damage);
}

std::vector<Rect> Renderer::render(Stage& stage, const Color& background, Painter& painter, int width, int height,
                                   const DamageRegion& damage) {
  std::vector<Rect> area = deviceArea(damage, width, height);
  if (area.empty()) return {};
  Rect whole{0, 0, double(width), double(height)};
  if (background.a < 1 || (area.size() == 1 && containsRect(area[0], whole))) {
    render(stage, background, painter, width, height);
    return {whole};
  }
  AreaScope scope(area_, area);
  painter.save();
  painter.clipToPixels(area);
  background_ = {&painter, background, false};
  inPieces_ = true;
  drawStage(stage, painter, width, height);
  painter.restore();
  return area;
}

void Renderer::drawInto(DisplayObject& object, BitmapData& target, const Matrix& m) {
  AreaScope scope(area_, {Rect{0, 0, double(target.width()), double(target.height())}});
  auto painter = graphics_.painterFor(target);
  drawContent(object, *painter, m, 1.0, m.maxScale());
}

void Renderer::draw(DisplayObject& object, Painter& painter, const Matrix& toDevice, double alpha, double deviceScale) {
  if (!object.visible() || object.destroyed() || object.alpha() <= 0) return;
  alpha *= object.alpha();
  drawContent(object, painter, toDevice * object.localMatrix(), alpha, deviceScale);
}

void Renderer::drawContent(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale,
                           bool filtered) {
  if (!m.invertible()) return;
  if (filtered && !object.filters().empty()) {
    drawFiltered(object, painter, m, alpha, deviceScale);
    return;
  }
  if (keeping_) {
    if (Container* c = object.asContainer()) {
      drawKept(*c, painter, m, alpha, deviceScale);
      return;
    }
  }
  drawDirect(object, painter, m, alpha, deviceScale);
}

void Renderer::drawDirect(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  // Its own drawing is skipped whole when its ink cannot reach the area being drawn.
  Rect own = object.ownInk();
  if (!own.empty() && meets(m.mapRect(own))) {
    lastCover_ = {};
    switch (object.look()) {
      case DisplayObject::Look::Shape: drawShape(static_cast<Shape&>(object), painter, m, alpha); break;
      case DisplayObject::Look::Text: drawText(static_cast<TextField&>(object), painter, m, alpha); break;
      case DisplayObject::Look::Bitmap: drawBitmap(static_cast<Bitmap&>(object), painter, m, alpha); break;
      case DisplayObject::Look::None: break;
    }
    if (object.look() != DisplayObject::Look::None) {
      ++draws_;
      if (drawLog_) drawLog_->push_back({wholePixels(m.mapRect(own)), lastCover_});
    }
  }
  drawChildren(object, painter, m, alpha, deviceScale);
}

void Renderer::drawChildren(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  Container* c = object.asContainer();
  if (!c) return;
  const std::optional<Rect>& clip = c->clipRect();
  if (clip) {
    painter.save();
    painter.setTransform(m);
    painter.beginPath();
    traceRect(painter, *clip);
    painter.clip();
    painter.beginPath();
  }
  for (const auto& kid : c->children()) draw(*kid, painter, m, alpha, deviceScale);
  if (clip) painter.restore();
}

namespace {

// How a shape's art drawn through `m` is drawn: from pixels at (sx, sy)
// covering `area` (w x h), `found` if made already, or as vectors. `surfaces`:
// the platform keeps pixels that blit one to one in surfaces.
struct RasterPlan {
  double sx = 1, sy = 1;
  bool exact = true;
  bool onSurface = false;
  bool vectors = false;
  Rect area;
  int w = 0, h = 0;
  const ShapeArt::Raster* found = nullptr;
};

RasterPlan planRaster(const ShapeArt& art, const Matrix& m, bool surfaces) {
  // Raster scale per axis: an unrotated shape (the stage stretched to a
  // window of another shape, say) gets pixels that blit one to one. Art whose
  // scale keeps moving uses quarter-octave steps instead, so a tween
  // re-rasterises a few times, not every frame.
  // An instance that holds still keeps the pixels it had, whatever else
  // draws the same art, so a frame drawn in pieces matches one drawn whole:
  // exact rasters are never evicted (there are at most four), and once the
  // steps begin no new exact raster appears.
  if (art.rasterLooks != textLooks()) {
    // A text in it may look otherwise now: draw its pixels again, as new.
    art.rasters.clear();
    art.rescales = 0;
    art.rasterLooks = textLooks();
  }
  RasterPlan plan;
  bool axisAligned = m.b == 0 && m.c == 0;
  plan.sx = axisAligned ? std::abs(m.a) : m.maxScale();
  plan.sy = axisAligned ? std::abs(m.d) : m.maxScale();
  // Pixels at the exact scale of an unflipped, unrotated draw blit one to one:
  // those may stay in a surface, where the platform would rather. Pixels in a
  // bitmap serve any draw at their scale, in a surface only those.
  const bool onSurface = axisAligned && m.a > 0 && m.d > 0 && surfaces;
  auto same = [](double p, double q) { return std::abs(p - q) <= 1e-9 * q; };
  auto find = [&](bool exact) -> const ShapeArt::Raster* {
    const ShapeArt::Raster* found = nullptr;
    for (const ShapeArt::Raster& r : art.rasters) {
      if (r.exact != exact || !same(r.scaleX, plan.sx) || !same(r.scaleY, plan.sy) || (r.surface && !onSurface)) continue;
      if (r.surface || !onSurface) return &r;
      found = found ? found : &r;
    }
    return found;
  };
  plan.found = find(true);
  plan.exact = plan.found || art.rescales < 4;
  if (!plan.exact) {
    plan.sx = std::exp2(std::ceil(std::log2(plan.sx) * 4) / 4);
    plan.sy = std::exp2(std::ceil(std::log2(plan.sy) * 4) / 4);
    plan.found = find(false);
  }
  plan.onSurface = plan.exact && onSurface;
  plan.area = {art.ink.x - 1 / plan.sx, art.ink.y - 1 / plan.sy, art.ink.width + 2 / plan.sx, art.ink.height + 2 / plan.sy};
  plan.w = int(std::ceil(plan.area.width * plan.sx));
  plan.h = int(std::ceil(plan.area.height * plan.sy));
  plan.vectors = plan.w > Renderer::kMaxRaster || plan.h > Renderer::kMaxRaster || plan.w <= 0 || plan.h <= 0;
  return plan;
}

void paintParts(const ShapeArt& art, Painter& p, double base) {
  for (const ShapePart& part : art.parts) {
    p.save();
    p.transform(part.matrix);
    p.setAlpha(part.alpha * base);
    paintPrimitive(p, *part.primitive);
    p.restore();
  }
}

const ShapeArt::Raster& makeRaster(Graphics& graphics, const ShapeArt& art, const RasterPlan& plan) {
  if (plan.exact) ++art.rescales;
  const Matrix toPixels = Matrix::scaling(plan.sx, plan.sy) * Matrix::translation(-plan.area.x, -plan.area.y);
  ShapeArt::Raster made;
  made.scaleX = plan.sx;
  made.scaleY = plan.sy;
  made.area = plan.area;
  made.exact = plan.exact;
  if (plan.onSurface) made.surface = graphics.makeSurface(plan.w, plan.h);
  if (made.surface) {
    auto p = graphics.painterFor(*made.surface);
    p->setTransform(toPixels);
    paintParts(art, *p, 1.0);
    made.opaque = surelyOpaque(art, toPixels, plan.w, plan.h);
  } else {
    made.pixels = std::make_shared<BitmapData>(plan.w, plan.h);
    auto p = graphics.painterFor(*made.pixels);
    p->setTransform(toPixels);
    paintParts(art, *p, 1.0);
  }
  if (!plan.exact) {
    // Steps of a moving scale: the three most recent.
    auto stepped = [](const ShapeArt::Raster& r) { return !r.exact; };
    if (std::count_if(art.rasters.begin(), art.rasters.end(), stepped) >= 3)
      art.rasters.erase(std::find_if(art.rasters.begin(), art.rasters.end(), stepped));
  }
  art.rasters.push_back(std::move(made));
  return art.rasters.back();
}

}  // namespace

void Renderer::drawShape(const Shape& shape, Painter& painter, const Matrix& m, double alpha) {
  const ShapeArt& art = shape.art();
  if (art.ink.empty()) return;
  const RasterPlan plan = planRaster(art, m, graphics_.rastersOnSurfaces());
  if (plan.vectors) {
    painter.save();
    painter.setTransform(m);
    // Cut to the area a raster would cover, so that the ink stays where the
    // change tracking expects it (a sharp miter can pass the bounds).
    painter.beginPath();
    traceRect(painter, plan.area);
    painter.clip();
    layBackground(painter, {});
    paintParts(art, painter, alpha);
    painter.restore();
    return;
  }
  const ShapeArt::Raster& raster = plan.found ? *plan.found : makeRaster(graphics_, art, plan);
  Matrix place = m * Matrix::translation(raster.area.x, raster.area.y) * Matrix::scaling(1 / plan.sx, 1 / plan.sy);
  if (raster.surface) {
    // Found at this draw's own scale, unflipped: one to one, on whole pixels.
    const double x = std::round(place.tx), y = std::round(place.ty);
    const Rect device{x, y, double(plan.w), double(plan.h)};
    Rect part = area_.empty() ? device : Rect{};
    for (const Rect& a : area_) part = part.united(a.intersected(device));
    if (part.empty()) return;
    const Rect& o = raster.opaque;
    layBackground(painter, alpha < 1 || o.empty() ? Rect{} : Rect{o.x + x, o.y + y, o.width, o.height});
    painter.setAlpha(alpha);
    painter.drawSurface(*raster.surface, {part.x - x, part.y - y, part.width, part.height}, x, y);
    return;
  }
  // One to one: land on whole pixels so the blit needs no filtering.
  if (std::abs(place.a - 1) < 1e-9 && std::abs(place.d - 1) < 1e-9 && place.b == 0 && place.c == 0) {
    place.tx = std::round(place.tx);
    place.ty = std::round(place.ty);
  }
  layBackground(painter, opaqueCover(*raster.pixels, place, alpha));
  blit(painter, *raster.pixels, {0, 0, double(raster.pixels->width()), double(raster.pixels->height())}, place, alpha, true);
}

bool Renderer::prepare(Stage& stage, int width, int height) {
  Matrix toDevice = Matrix::scaling(width / stage.stageWidth(), height / stage.stageHeight());
  const Rect frame = grown({0, 0, double(width), double(height)}, kInkSlack);
  // Depth first, as a frame draws; the first shape without its pixels gets them.
  struct Walk {
    Graphics& graphics;
    const Rect& frame;
    bool operator()(DisplayObject& object, const Matrix& parent) {
      if (!object.visible() || object.destroyed() || object.alpha() <= 0) return false;
      const Matrix m = parent * object.localMatrix();
      if (!m.invertible()) return false;
      if (object.look() == DisplayObject::Look::Shape) {
        const ShapeArt& art = static_cast<Shape&>(object).art();
        if (!art.ink.empty() && m.mapRect(art.ink).intersects(frame)) {
          const RasterPlan plan = planRaster(art, m, graphics.rastersOnSurfaces());
          if (!plan.vectors && !plan.found) {
            makeRaster(graphics, art, plan);
            return true;
          }
        }
      }
      if (Container* c = object.asContainer())
        for (const auto& kid : c->children())
          if ((*this)(*kid, m)) return true;
      return false;
    }
  } walk{graphics_, frame};
  for (const auto& kid : stage.children())
    if (walk(*kid, toDevice)) return true;
  return false;
}

void Renderer::drawText(const TextField& field, Painter& painter, const Matrix& m, double alpha) {
  if (field.text().empty()) return;
  layBackground(painter, {});
  // Laying out and drawing glyphs costs far more than a blit: the text is
  // drawn once into pixels for its placement (whole-pixel moves keep them).
  const double ix = std::floor(m.tx), iy = std::floor(m.ty);
  Matrix phase = m;
  phase.tx -= ix;
  phase.ty -= iy;
  auto& cached = field.raster;
  bool fresh = cached && cached->text == field.text() && cached->color == field.style().color && cached->m.a == phase.a &&
               cached->m.b == phase.b && cached->m.c == phase.c && cached->m.d == phase.d && cached->m.tx == phase.tx &&
               cached->m.ty == phase.ty && cached->looks == textLooks();
  if (!fresh) {
    Rect dev = phase.mapRect(field.ownInk());
    double x0 = std::floor(dev.x) - 1, y0 = std::floor(dev.y) - 1;
    int w = int(std::ceil(dev.right()) + 1 - x0), h = int(std::ceil(dev.bottom()) + 1 - y0);
    if (w <= 0 || h <= 0 || w > kMaxRaster || h > kMaxRaster) {
      cached.reset();
      painter.save();
      painter.setTransform(m);
      painter.setAlpha(alpha);
      paintText(painter, field.text(), field.box(), field.style());
      painter.restore();
      return;
    }
    auto pixels = std::make_shared<BitmapData>(w, h);
    {
      auto p = graphics_.painterFor(*pixels);
      p->setTransform(Matrix::translation(-x0, -y0) * phase);
      paintText(*p, field.text(), field.box(), field.style());
    }
    cached = TextField::Raster{phase, field.text(), field.style().color, std::move(pixels), {x0, y0}, textLooks()};
  }
  blit(painter, *cached->pixels, {0, 0, double(cached->pixels->width()), double(cached->pixels->height())},
       Matrix::translation(ix + cached->at.x, iy + cached->at.y), alpha, false);
}

void Renderer::drawBitmap(const Bitmap& bitmap, Painter& painter, const Matrix& m, double alpha) {
  if (!bitmap.bitmapData() || bitmap.bitmapData()->empty()) return;
  const BitmapData* source = bitmap.bitmapData().get();
  Matrix place = m;
  Rect box = bitmap.box();
  const bool whole = box.width == source->width() && box.height == source->height();
  const bool axisAligned = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
  if (whole && axisAligned && !bitmap.smoothing() && (std::abs(m.a - 1) > 1e-9 || std::abs(m.d - 1) > 1e-9)) {
    // A sprite at another scale: drawn from a copy made once at that scale.
    BitmapData::Scaled& copy = source->scaled;
    int w = std::max(1, int(std::lround(source->width() * m.a))), h = std::max(1, int(std::lround(source->height() * m.d)));
    if (w <= kMaxRaster && h <= kMaxRaster) {
      if (!copy.pixels || copy.sx != m.a || copy.sy != m.d || copy.version != source->version()) {
        auto pixels = std::make_shared<BitmapData>(w, h);
        {
          auto p = graphics_.painterFor(*pixels);
          p->setTransform(Matrix::scaling(double(w) / source->width(), double(h) / source->height()));
          p->drawImage(*source, {0, 0, double(source->width()), double(source->height())}, true);
        }
        copy = {m.a, m.d, source->version(), std::move(pixels)};
      }
      place = Matrix::translation(m.tx + box.x * m.a, m.ty + box.y * m.d);
      source = copy.pixels.get();
      box = {0, 0, double(w), double(h)};
    }
  }
  // One to one: land on whole pixels, as a nearest sample there would, so the
  // painter can blit it straight (snow flakes are mostly such).
  if (box.width == source->width() && box.height == source->height() && std::abs(place.a - 1) < 1e-9 &&
      std::abs(place.d - 1) < 1e-9 && place.b == 0 && place.c == 0) {
    place.tx = std::round(place.tx + box.x) - box.x;
    place.ty = std::round(place.ty + box.y) - box.y;
  }
  const BitmapData& pixels = *source;
  layBackground(painter, box.width == pixels.width() && box.height == pixels.height()
                             ? opaqueCover(pixels, place * Matrix::translation(box.x, box.y), alpha)
                             : Rect{});
  blit(painter, pixels, box, place, alpha, bitmap.smoothing());
}

void Renderer::drawFiltered(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  Rect local = object.localBounds();
  if (local.empty()) return;
  int margin = 0;
  for (const Filter& f : object.filters()) margin += filterMargin(f, deviceScale);
  Rect dev = m.mapRect(local);
  if (!meets(grown(dev, margin))) return;
  double x0 = std::floor(dev.x) - margin, y0 = std::floor(dev.y) - margin;
  int w = int(std::ceil(dev.right()) + margin - x0), h = int(std::ceil(dev.bottom()) + margin - y0);
  if (w <= 0 || h <= 0 || w > kMaxRaster || h > kMaxRaster) return;
  BitmapData layer(w, h);
  {
    AreaScope whole(area_, {});  // the layer is drawn whole: its filters spread every pixel
    const bool keeping = keeping_;
    keeping_ = false;  // its pixels are read back for the filters: no surfaces in it
    auto p = graphics_.painterFor(layer);
    drawContent(object, *p, Matrix::translation(-x0, -y0) * m, 1.0, deviceScale, false);
    keeping_ = keeping;
  }
  ++draws_;
  for (const Filter& f : object.filters()) applyFilter(layer, f, deviceScale);
  layBackground(painter, {});
  blit(painter, layer, {x0, y0, double(w), double(h)}, {}, alpha, false);
  if (drawLog_) drawLog_->push_back({{x0, y0, double(w), double(h)}, {}});
}

}  // namespace rt
