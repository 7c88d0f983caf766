#include "runtime/damage_region.h"

#include <algorithm>
#include <limits>

namespace rt {

Rect intersection(const Rect& a, const Rect& b) {
  double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
  if (r <= l || bt <= t) return {};
  return {l, t, r - l, bt - t};
}

void subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  Rect h = intersection(r, hole);
  if (h.empty()) {
    if (!r.empty()) out.push_back(r);
    return;
  }
  auto put = [&](double l, double t, double rr, double b) {
    if (rr > l && b > t) out.push_back({l, t, rr - l, b - t});
  };
  put(r.x, r.y, r.right(), h.y);                 // above
  put(r.x, h.bottom(), r.right(), r.bottom());   // below
  put(r.x, h.y, h.x, h.bottom());                // left
  put(h.right(), h.y, r.right(), h.bottom());    // right
}

bool DamageRegion::covers(const Rect& r) const {
  for (const Rect& e : rects_)
    if (containsRect(e, r)) return true;
  return false;
}

Rect DamageRegion::bounds() const {
  Rect b;
  for (const Rect& e : rects_) b = b.united(e);
  return b;
}

bool DamageRegion::add(const Rect& in) {
  Rect r = intersection(in, stage_);
  if (r.empty() || covers(r)) return false;
  // Swallow what the new rectangle holds, and grow into neighbours where the
  // union wastes little: two overlapping flakes become one piece, not two.
  for (;;) {
    bool merged = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      const Rect& e = rects_[i];
      Rect u = e.united(r);
      if (containsRect(r, e) || (r.intersects(e) && area(u) <= (area(e) + area(r)) * 1.25)) {
        r = u;
        rects_.erase(rects_.begin() + long(i));
        merged = true;
        break;
      }
    }
    if (!merged) break;
  }
  rects_.push_back(r);
  while (rects_.size() > kMaxRects) {
    // Too many pieces: join the pair whose union adds the least area.
    size_t bi = 0, bj = 1;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < rects_.size(); ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        double cost = area(rects_[i].united(rects_[j])) - area(rects_[i]) - area(rects_[j]);
        if (cost < best) {
          best = cost;
          bi = i;
          bj = j;
        }
      }
    Rect u = rects_[bi].united(rects_[bj]);
    rects_.erase(rects_.begin() + long(bj));
    rects_.erase(rects_.begin() + long(bi));
    // The union may now overlap others; adding it again merges those too.
    Rect keep = u;
    for (size_t i = 0; i < rects_.size();) {
      if (containsRect(keep, rects_[i])) rects_.erase(rects_.begin() + long(i));
      else ++i;
    }
    rects_.push_back(keep);
  }
  return true;
}

}  // namespace rt
