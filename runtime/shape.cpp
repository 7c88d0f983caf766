#include "runtime/shape.h"

#include "runtime/primitive_geometry.h"

namespace rt {

std::shared_ptr<ShapeArt> ShapeArt::make(std::vector<ShapePart> parts) {
  auto art = std::make_shared<ShapeArt>();
  art->parts = std::move(parts);
  for (const ShapePart& part : art->parts) art->bounds = art->bounds.united(part.matrix.mapRect(primitiveBounds(*part.primitive)));
  return art;
}

bool Shape::hitsLocal(Point p) const {
  for (const ShapePart& part : art_->parts)
    if (primitiveHits(*part.primitive, part.matrix.inverted().apply(p))) return true;
  return false;
}

}  // namespace rt
