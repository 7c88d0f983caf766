/*
 * Computes the bounds of primitives and tests points against them. primitiveHits picks a test by
 * kind: box shapes are tested on their box grown by half the stroke, while paths and lines are
 * first rejected by primitiveBounds, then flattened by flattenPath into polygons for
 * insidePolygons and nearOutline. That rejection holds only while the bounds cover all that the
 * finer tests accept, so the stroke allowances in both places must change together.
 */
#include "runtime/primitive_geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Projects p onto the segment and clamps t to 0..1, so beyond an end the distance is to that end
// point. A segment of zero length takes t = 0, which avoids dividing by zero.
double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Winding number (non-zero) or crossing parity (even-odd) of the polygons.
bool insidePolygons(const std::vector<std::vector<Point>>& polys, Point p, bool evenOdd) {
  int winding = 0, crossings = 0;
  for (const auto& poly : polys) {
    for (size_t i = 0; i + 1 < poly.size() + 1 && poly.size() > 1; ++i) {
      Point a = poly[i], b = poly[(i + 1) % poly.size()];
      // A vertex level with p is grouped with those of smaller y, so an outline passing through it
      // crosses once. Horizontal edges are skipped, which keeps the divisor below from being zero.
      if ((a.y <= p.y) != (b.y <= p.y)) {
        double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > p.x) {
          ++crossings;
          winding += b.y > a.y ? 1 : -1;
        }
      }
    }
  }
  return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

bool nearOutline(const std::vector<std::vector<Point>>& polys, Point p, double halfWidth, bool closed) {
  for (const auto& poly : polys) {
    for (size_t i = 0; i + 1 < poly.size(); ++i)
      if (segmentDistance(p, poly[i], poly[i + 1]) <= halfWidth) return true;
    if (closed && poly.size() > 2 && segmentDistance(p, poly.back(), poly.front()) <= halfWidth) return true;
  }
  return false;
}

bool inRoundRect(const Rect& r, double radius, Point p) {
  if (!r.contains(p)) return false;
  // The radius may not pass half the shorter side, or the clamps below would get a low limit above
  // their high one. A 10 x 10 box with radius 20 uses 5 and becomes a circle.
  radius = std::min({radius, r.width / 2, r.height / 2});
  double cx = std::clamp(p.x, r.x + radius, r.right() - radius);
  double cy = std::clamp(p.y, r.y + radius, r.bottom() - radius);
  return std::hypot(p.x - cx, p.y - cy) <= radius + 1e-9;
}

bool inEllipse(const Rect& r, Point p) {
  if (r.empty()) return false;
  double rx = r.width / 2, ry = r.height / 2;
  double dx = (p.x - (r.x + rx)) / rx, dy = (p.y - (r.y + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

Rect grow(const Rect& r, double d) { return {r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

// How far an emoji glyph's ink may reach past its box, per pixel of font size.
constexpr double kEmojiOverhang = 0.15;

}  // namespace

std::vector<std::vector<Point>> flattenPath(const PathData& path, double tolerance) {
  std::vector<std::vector<Point>> polys;
  Point cur, start;
  // A path that does not begin with a Move has no polygon yet; one is made here so that back() is
  // valid.
  auto open = [&]() -> std::vector<Point>& {
    if (polys.empty()) polys.push_back({cur});
    return polys.back();
  };
  // With the default tolerance of 0.25 a step covers about 2 units: a length of 30 gives 15 steps,
  // and a length of 0 still gives 2. The floor of 0.5 keeps a zero tolerance from dividing by
  // zero.
  auto steps = [tolerance](double length) { return std::clamp(int(std::ceil(length / std::max(tolerance * 8, 0.5))), 2, 64); };
  for (const PathCommand& c : path) {
    switch (c.op) {
      case PathCommand::Op::Move:
        cur = start = {c.v[0], c.v[1]};
        polys.push_back({cur});
        break;
      case PathCommand::Op::Line:
        cur = {c.v[0], c.v[1]};
        open().push_back(cur);
        break;
      case PathCommand::Op::Quad: {
        Point p0 = cur, p1{c.v[0], c.v[1]}, p2{c.v[2], c.v[3]};
        // The length of the control polygon is never less than the curve's, so the step count errs
        // towards finer.
        int n = steps(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y));
        auto& poly = open();
        // Starts at 1 because p0 already ends the polygon; the last step has t = 1 and lands on
        // p2.
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          poly.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
        }
        cur = p2;
        break;
      }
      case PathCommand::Op::Cubic: {
        Point p0 = cur, p1{c.v[0], c.v[1]}, p2{c.v[2], c.v[3]}, p3{c.v[4], c.v[5]};
        int n = steps(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                      std::hypot(p3.x - p2.x, p3.y - p2.y));
        auto& poly = open();
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
          poly.push_back({a * p0.x + b * p1.x + d * p2.x + e * p3.x, a * p0.y + b * p1.y + d * p2.y + e * p3.y});
        }
        cur = p3;
        break;
      }
      case PathCommand::Op::Close:
        // Repeating the start makes the closing edge an ordinary segment, which nearOutline needs
        // because its callers pass closed as false.
        open().push_back(start);
        cur = start;
        break;
    }
  }
  return polys;
}

// Uses control points as they stand: a curve stays within their hull, so the box may be too large
// but never cuts the curve. A line from (0, 0) to (10, 0) with stroke width 4 gives x -2, y -2,
// width 14, height 4.
Rect primitiveBounds(const Primitive& p) {
  double half = p.stroke ? p.stroke->width / 2 : 0;
  if (p.kind == PrimitiveKind::Path || p.kind == PrimitiveKind::Line) {
    Rect r;
    bool first = true;
    double l = 0, t = 0, rr = 0, b = 0;
    for (const PathCommand& c : p.path) {
      int n = c.op == PathCommand::Op::Close ? 0 : c.op == PathCommand::Op::Quad ? 2 : c.op == PathCommand::Op::Cubic ? 3 : 1;
      for (int i = 0; i < n; ++i) {
        double x = c.v[2 * i], y = c.v[2 * i + 1];
        if (first) { l = rr = x; t = b = y; first = false; }
        l = std::min(l, x); rr = std::max(rr, x); t = std::min(t, y); b = std::max(b, y);
      }
    }
    // A path without points, empty or only Close, returns the default Rect without growing it.
    if (first) return r;
    // A straight line has no area of its own; its stroke gives it one.
    return grow({l, t, rr - l, b - t}, std::max(half, 0.5));
  }
  return grow(p.box, half);
}

Rect primitiveInk(const Primitive& p) {
  // An emoji glyph reaches past its box (the emoji font draws beyond its em):
  // its ink is a little larger than the box it is centred in.
  if (p.kind == PrimitiveKind::Emoji) return grow(p.box, kEmojiOverhang * p.style.font.size);
  return primitiveBounds(p);
}

bool primitiveHits(const Primitive& p, Point q) {
  double half = p.stroke ? p.stroke->width / 2 : 0;
  switch (p.kind) {
    case PrimitiveKind::Rect:
      return grow(p.box, half).contains(q);
    case PrimitiveKind::RoundRect:
      // The corner radius grows with the box so that the stroke's outer edge stays parallel:
      // radius 4 with stroke width 2 is tested as radius 5.
      return inRoundRect(grow(p.box, half), p.radius + half, q);
    case PrimitiveKind::Ellipse:
      return inEllipse(grow(p.box, half), q);
    case PrimitiveKind::Path: {
      if (!grow(primitiveBounds(p), kHitSlack).contains(q)) return false;  // before flattening the curves
      auto polys = flattenPath(p.path);
      if (p.fill && insidePolygons(polys, q, p.evenOdd)) return true;
      // A thin stroke still hits within 0.5 of the outline; width 0.2 would otherwise leave only
      // 0.1. The same minimum is in primitiveBounds.
      return p.stroke && nearOutline(polys, q, std::max(half, 0.5), false);
    }
    case PrimitiveKind::Line:
      if (!grow(primitiveBounds(p), kHitSlack).contains(q)) return false;
      // Unlike a path, a line is hit even when it has no stroke, within the minimum of 0.5.
      return nearOutline(flattenPath(p.path), q, std::max(half, 0.5), false);
    case PrimitiveKind::Text:
    case PrimitiveKind::TextField:
    case PrimitiveKind::Picture:
    case PrimitiveKind::Emoji:
      return p.box.contains(q);
  }
  return false;
}

}  // namespace rt
