// Where a primitive lies: its bounds and whether a point hits it. Hit tests
// follow each primitive's own geometry; text, fields, pictures and emoji hit
// by their box.
#pragma once

#include <vector>

#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace rt {

Rect primitiveBounds(const Primitive& p);
// What it may paint: its bounds, and for an emoji the glyph's reach past its
// box. Layout (a clip's width, the bar's window) keeps to the bounds.
Rect primitiveInk(const Primitive& p);
bool primitiveHits(const Primitive& p, Point local);
// Every point a primitive hits lies within its bounds grown by this much (the
// slack covers rounding in a curve's flattened points).
constexpr double kHitSlack = 1e-6;
// The outline as polygons (curves flattened), one per subpath.
std::vector<std::vector<Point>> flattenPath(const PathData& path, double tolerance = 0.25);

}  // namespace rt
