#include "runtime/renderer.h"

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
  TextMetrics m = painter.measureText("Hg", style.font);
  auto lines = layoutLines(text, style.multiline, box.width, [&](const std::string& s) { return painter.measureText(s, style.font).width; });
  double x = style.align == TextAlign::Left ? box.x + 2 : style.align == TextAlign::Center ? box.x + box.width / 2 : box.right() - 2;
  double y = box.y + 2 + m.ascent;
  for (const std::string& line : lines) {
    painter.fillText(line, style.font, style.color, style.align, x, y);
    y += lineHeight(style.font);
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
      painter.moveTo(p.box.x, p.box.y);
      painter.lineTo(p.box.right(), p.box.y);
      painter.lineTo(p.box.right(), p.box.bottom());
      painter.lineTo(p.box.x, p.box.bottom());
      painter.closePath();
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

void Renderer::render(Stage& stage, const Color& background, BitmapData& target) {
  auto painter = graphics_.painterFor(target);
  painter->clear(background);
  Matrix toDevice = Matrix::scaling(target.width() / stage.stageWidth(), target.height() / stage.stageHeight());
  double deviceScale = toDevice.maxScale();
  // Drawing runs no scripts, so the tree holds still: no copies of child lists.
  for (const auto& kid : stage.children()) draw(*kid, *painter, toDevice, 1.0, deviceScale);
}

void Renderer::drawInto(DisplayObject& object, BitmapData& target, const Matrix& m) {
  auto painter = graphics_.painterFor(target);
  drawContent(object, *painter, m, 1.0, m.maxScale());
}

void Renderer::draw(DisplayObject& object, Painter& painter, const Matrix& toDevice, double alpha, double deviceScale) {
  if (!object.visible() || object.destroyed()) return;
  alpha *= object.alpha();
  if (alpha <= 0) return;
  drawContent(object, painter, toDevice * object.localMatrix(), alpha, deviceScale);
}

void Renderer::drawContent(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale,
                           bool filtered) {
  if (!m.invertible()) return;
  if (filtered && !object.filters().empty()) {
    drawFiltered(object, painter, m, alpha, deviceScale);
    return;
  }
  if (auto* shape = dynamic_cast<Shape*>(&object)) drawShape(*shape, painter, m, alpha);
  else if (auto* text = dynamic_cast<TextField*>(&object)) drawText(*text, painter, m, alpha);
  else if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) drawBitmap(*bitmap, painter, m, alpha);
  drawChildren(object, painter, m, alpha, deviceScale);
}

void Renderer::drawChildren(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  auto* c = dynamic_cast<Container*>(&object);
  if (!c) return;
  const std::optional<Rect>& clip = c->clipRect();
  if (clip) {
    painter.save();
    painter.setTransform(m);
    painter.beginPath();
    painter.moveTo(clip->x, clip->y);
    painter.lineTo(clip->right(), clip->y);
    painter.lineTo(clip->right(), clip->bottom());
    painter.lineTo(clip->x, clip->bottom());
    painter.closePath();
    painter.clip();
    painter.beginPath();
  }
  for (const auto& kid : c->children()) draw(*kid, painter, m, alpha, deviceScale);
  if (clip) painter.restore();
}

void Renderer::drawShape(const Shape& shape, Painter& painter, const Matrix& m, double alpha) {
  const ShapeArt& art = shape.art();
  if (art.bounds.empty()) return;
  // Raster scale per axis: an unrotated shape (the stage stretched to a
  // window of another shape, say) gets pixels that blit one to one. Art whose
  // scale keeps moving uses quarter-octave steps instead, so a tween
  // re-rasterises a few times, not every frame.
  bool axisAligned = m.b == 0 && m.c == 0;
  double sx = axisAligned ? std::abs(m.a) : m.maxScale(), sy = axisAligned ? std::abs(m.d) : m.maxScale();
  bool settled = art.rescales < 4;
  if (!settled) {
    sx = std::exp2(std::ceil(std::log2(sx) * 4) / 4);
    sy = std::exp2(std::ceil(std::log2(sy) * 4) / 4);
  }
  Rect area{art.bounds.x - 1 / sx, art.bounds.y - 1 / sy, art.bounds.width + 2 / sx, art.bounds.height + 2 / sy};
  int w = int(std::ceil(area.width * sx)), h = int(std::ceil(area.height * sy));
  auto paintParts = [&](Painter& p, double base) {
    for (const ShapePart& part : art.parts) {
      p.save();
      p.transform(part.matrix);
      p.setAlpha(part.alpha * base);
      paintPrimitive(p, *part.primitive);
      p.restore();
    }
  };
  if (w > kMaxRaster || h > kMaxRaster || w <= 0 || h <= 0) {
    painter.save();
    painter.setTransform(m);
    paintParts(painter, alpha);
    painter.restore();
    return;
  }
  auto same = [](double p, double q) { return std::abs(p - q) <= 1e-9 * q; };
  const ShapeArt::Raster* raster = nullptr;
  for (const ShapeArt::Raster& r : art.rasters)
    if (same(r.scaleX, sx) && same(r.scaleY, sy)) raster = &r;
  if (!raster) {
    if (settled) ++art.rescales;
    auto pixels = std::make_shared<BitmapData>(w, h);
    {
      auto p = graphics_.painterFor(*pixels);
      p->setTransform(Matrix::scaling(sx, sy) * Matrix::translation(-area.x, -area.y));
      paintParts(*p, 1.0);
    }
    if (art.rasters.size() >= 3) art.rasters.erase(art.rasters.begin());
    art.rasters.push_back({sx, sy, area, pixels});
    raster = &art.rasters.back();
  }
  Matrix place = m * Matrix::translation(raster->area.x, raster->area.y) * Matrix::scaling(1 / sx, 1 / sy);
  // One to one: land on whole pixels so the blit needs no filtering.
  if (std::abs(place.a - 1) < 1e-9 && std::abs(place.d - 1) < 1e-9 && place.b == 0 && place.c == 0) {
    place.tx = std::round(place.tx);
    place.ty = std::round(place.ty);
  }
  painter.save();
  painter.setTransform(place);
  painter.setAlpha(alpha);
  painter.drawImage(*raster->pixels, {0, 0, double(raster->pixels->width()), double(raster->pixels->height())}, true);
  painter.restore();
}

void Renderer::drawText(const TextField& field, Painter& painter, const Matrix& m, double alpha) {
  if (field.text().empty()) return;
  painter.save();
  painter.setTransform(m);
  painter.setAlpha(alpha);
  paintText(painter, field.text(), field.box(), field.style());
  painter.restore();
}

void Renderer::drawBitmap(const Bitmap& bitmap, Painter& painter, const Matrix& m, double alpha) {
  if (!bitmap.bitmapData() || bitmap.bitmapData()->empty()) return;
  painter.save();
  painter.setTransform(m);
  painter.setAlpha(alpha);
  painter.drawImage(*bitmap.bitmapData(), bitmap.box(), bitmap.smoothing());
  painter.restore();
}

void Renderer::drawFiltered(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale) {
  Rect local = object.localBounds();
  if (local.empty()) return;
  int margin = 0;
  for (const Filter& f : object.filters()) margin += filterMargin(f, deviceScale);
  Rect dev = m.mapRect(local);
  double x0 = std::floor(dev.x) - margin, y0 = std::floor(dev.y) - margin;
  int w = int(std::ceil(dev.right()) + margin - x0), h = int(std::ceil(dev.bottom()) + margin - y0);
  if (w <= 0 || h <= 0 || w > kMaxRaster || h > kMaxRaster) return;
  BitmapData layer(w, h);
  {
    auto p = graphics_.painterFor(layer);
    drawContent(object, *p, Matrix::translation(-x0, -y0) * m, 1.0, deviceScale, false);
  }
  for (const Filter& f : object.filters()) applyFilter(layer, f, deviceScale);
  painter.save();
  painter.setTransform({});
  painter.setAlpha(alpha);
  painter.drawImage(layer, {x0, y0, double(w), double(h)}, false);
  painter.restore();
}

}  // namespace rt
