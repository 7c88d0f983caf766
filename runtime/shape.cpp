#include "runtime/shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "runtime/damage_region.h"
#include "runtime/primitive_geometry.h"

namespace rt {
namespace {

// Where a part's fill is surely opaque, in the part's own space.
Rect opaqueBox(const Primitive& p) {
  if (!p.fill || p.fill->a < 1 || p.box.empty()) return {};
  const Rect& b = p.box;
  switch (p.kind) {
    case PrimitiveKind::Rect: return b;
    case PrimitiveKind::RoundRect: {
      // The corners' arcs leave out the radius along one axis, or 1 - 1/sqrt 2 of it along both.
      double r = std::clamp(p.radius, 0.0, std::min(b.width, b.height) / 2), k = r * (1 - std::sqrt(0.5));
      Rect options[] = {{b.x + r, b.y, b.width - 2 * r, b.height},
                        {b.x, b.y + r, b.width, b.height - 2 * r},
                        {b.x + k, b.y + k, b.width - 2 * k, b.height - 2 * k}};
      return *std::max_element(std::begin(options), std::end(options),
                               [](const Rect& x, const Rect& y) { return area(x) < area(y); });
    }
    case PrimitiveKind::Ellipse: {
      double k = 1 - std::sqrt(0.5);
      return {b.x + b.width * k / 2, b.y + b.height * k / 2, b.width * (1 - k), b.height * (1 - k)};
    }
    default: return {};
  }
}

}  // namespace

std::shared_ptr<ShapeArt> ShapeArt::make(std::vector<ShapePart> parts) {
  auto art = std::make_shared<ShapeArt>();
  art->parts = std::move(parts);
  for (const ShapePart& part : art->parts) {
    art->bounds = art->bounds.united(part.matrix.mapRect(primitiveBounds(*part.primitive)));
    // Later parts only add ink over an opaque box: it stays opaque.
    if (part.alpha < 1 || part.matrix.b != 0 || part.matrix.c != 0) continue;
    Rect o = part.matrix.mapRect(opaqueBox(*part.primitive));
    if (area(o) > area(art->opaque)) art->opaque = o;
  }
  return art;
}

bool Shape::hitsLocal(Point p) const {
  for (const ShapePart& part : art_->parts)
    if (primitiveHits(*part.primitive, part.matrix.inverted().apply(p))) return true;
  return false;
}

}  // namespace rt
