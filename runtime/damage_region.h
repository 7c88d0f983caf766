// The part of the stage whose pixels may have changed since the frame was last
// drawn: a few stage rectangles, merged as they come in so that a frame never
// has to draw many small pieces (or the same pixels twice over).
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class DamageRegion {
 public:
  // More rectangles than this are merged: each costs a pass of culling.
  static constexpr size_t kMaxRects = 8;

  explicit DamageRegion(Rect stage = {}) : stage_(stage) {}

  // Adds `r` (stage units), cut to the stage; false when the region already
  // held all of it.
  bool add(const Rect& r);
  void addStage() { add(stage_); }
  void clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  const Rect& stage() const { return stage_; }
  // Whether the region already holds all of `r`.
  bool covers(const Rect& r) const;
  // The smallest rectangle holding the whole region.
  Rect bounds() const;

 private:
  Rect stage_;
  std::vector<Rect> rects_;
};

// Helpers shared with the renderer, which cuts device rectangles the same way.
Rect intersection(const Rect& a, const Rect& b);
inline double area(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }
inline Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
// Appends `r` less `hole`: `r` itself, or up to four pieces round the hole.
void subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out);
inline bool containsRect(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

}  // namespace rt
