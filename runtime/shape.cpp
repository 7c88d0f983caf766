#include "runtime/shape.h"

#include <algorithm>
#include <cmath>

#include "runtime/damage_region.h"
#include "runtime/primitive_geometry.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

// Where a part is surely opaque, in its own space: its fill, grown by half
// an opaque stroke, less the corners' arcs (a rounded box as two crossing
// boxes, a disc as its inscribed box).
void opaqueBoxes(const Primitive& p, std::vector<Rect>& out) {
  if (!p.fill || p.fill->a < 1 || p.box.empty()) return;
  Rect b = p.box;
  double r = p.kind == PrimitiveKind::RoundRect ? std::clamp(p.radius, 0.0, std::min(b.width, b.height) / 2) : 0;
  if (p.stroke && p.stroke->color.a >= 1 && p.stroke->width > 0) {
    // A stroke's corners may be cut or rounded: count them as arcs of its half width.
    double d = p.stroke->width / 2;
    b = grown(b, d);
    r += d;
  }
  switch (p.kind) {
    case PrimitiveKind::Rect:
    case PrimitiveKind::RoundRect:
      out.push_back({b.x + r, b.y, b.width - 2 * r, b.height});
      if (r > 0) out.push_back({b.x, b.y + r, b.width, b.height - 2 * r});
      break;
    case PrimitiveKind::Ellipse: {
      double k = 1 - std::sqrt(0.5);
      out.push_back({b.x + b.width * k / 2, b.y + b.height * k / 2, b.width * (1 - k), b.height * (1 - k)});
      break;
    }
    default: break;
  }
}

}  // namespace

std::shared_ptr<ShapeArt> ShapeArt::make(std::vector<ShapePart> parts) {
  auto art = std::make_shared<ShapeArt>();
  art->parts = std::move(parts);
  for (const ShapePart& part : art->parts) {
    art->bounds = art->bounds.united(part.matrix.mapRect(primitiveBounds(*part.primitive)));
    art->ink = art->ink.united(part.matrix.mapRect(primitiveInk(*part.primitive)));
    // Later parts only add ink over an opaque box: it stays opaque.
    if (part.alpha < 1 || part.matrix.b != 0 || part.matrix.c != 0) continue;
    std::vector<Rect> boxes;
    opaqueBoxes(*part.primitive, boxes);
    for (const Rect& o : boxes)
      if (!o.empty()) art->opaque.push_back(part.matrix.mapRect(o));
  }
  // The largest few are enough to hide what lies under a panel.
  std::sort(art->opaque.begin(), art->opaque.end(), [](const Rect& x, const Rect& y) { return area(x) > area(y); });
  if (art->opaque.size() > kMaxOpaque) art->opaque.resize(kMaxOpaque);
  return art;
}

bool Shape::hitsLocal(Point p) const {
  // Every part's hits lie inside its bounds; the slack covers rounding in the
  // curves' points. Most of a tap's tests end here, cheaply.
  if (!grown(art_->bounds, kHitSlack).contains(p)) return false;
  for (const ShapePart& part : art_->parts)
    if (primitiveHits(*part.primitive, part.matrix.inverted().apply(p))) return true;
  return false;
}

}  // namespace rt

namespace rt {

void Shape::followLanguage(const DisplayItem& item) {
  item_ = &item;
  runtime().followLanguage(*this);
}

void Shape::retranslate() {
  if (!item_) return;
  std::shared_ptr<const ShapeArt> art = runtime().library().artFor(*item_);
  if (art == art_) return;
  changing();
  art_ = std::move(art);
}

}  // namespace rt
