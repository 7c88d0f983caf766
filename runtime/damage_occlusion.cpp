// Damage that an opaque, unchanged object drawn above it hides is no damage:
// at a pixel such an object covers, the new frame shows that object and what
// lies over it, as the frame before did; whatever changed over it brings its
// own damage. So snow behind a settings panel or a zoomed view leaves the
// frame clean.
//
// The cut is made at the end of each epoch, against the display as it then
// stands. An object counts as an occluder only if nothing about it or its
// ancestors changed in the epoch, it and every ancestor are drawn at full
// alpha with no filters, and its transform keeps rectangles rectangles. Its
// opaque box is taken in by a margin that covers antialiased edges and
// whole-pixel snapping at the window's scale, except where nothing blurs an
// edge: drawn one to one (the window's pixels are stage units) from a whole
// pixel, an opaque box on whole pixels is opaque to its edge, so the snow
// behind a panel's border costs nothing. A change of the stacking order in
// the epoch leaves its damage whole: a source's place in drawing order might
// then differ from where it was last drawn.
//
// Finding the occluders takes a walk of the display; its result is kept for
// as long as each epoch changes the same set of objects, since then nothing
// outside them can have moved, shown, hidden or changed its look.
#include <algorithm>
#include <cmath>

#include "runtime/container.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

// Taken off each side of an opaque box: this many stage units, or as many
// device pixels where those are larger.
constexpr double kOccluderMargin = 2;
// Smaller occluders, or smaller damage, are not worth the cut.
constexpr double kMinOccluderArea = 32 * 32;
constexpr double kMinDamageShare = 1.0 / 32;
// A rectangle cut into more pieces than this is taken whole.
constexpr size_t kMaxPieces = 16;

bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-9; }
bool whole(const Rect& r) { return whole(r.x) && whole(r.y) && whole(r.right()) && whole(r.bottom()); }

}  // namespace

void Runtime::walkForOccluders(DisplayObject& o, const Matrix& m, const std::optional<Rect>& clip, bool canOcclude,
                               std::vector<Occluder>& out) {
  if (!o.visible_ || o.alpha_ <= 0 || o.destroyed()) return;  // not drawn, nor anything below it
  o.paintOrder_ = ++paintOrder_;
  canOcclude = canOcclude && o.damageEpoch_ != damageEpoch_ && o.alpha_ >= 1 && o.filters_.empty() && axisAligned(m);
  if (canOcclude && o.look() != DisplayObject::Look::None) {
    std::vector<Rect> covers;
    o.addOpaqueInk(covers);
    // One to one from a whole pixel: drawn without resampling or snapping.
    const bool sharp = deviceScaleX_ == 1 && deviceScaleY_ == 1 && m.a == 1 && m.d == 1 && whole(m.mapRect(o.ownInk()).x) &&
                       whole(m.mapRect(o.ownInk()).y);
    const double mx = kOccluderMargin * std::max(1.0, 1 / deviceScaleX_), my = kOccluderMargin * std::max(1.0, 1 / deviceScaleY_);
    for (const Rect& cover : covers) {
      Rect r = m.mapRect(cover);
      if (!sharp || !whole(r)) r = {r.x + mx, r.y + my, r.width - 2 * mx, r.height - 2 * my};
      if (clip) r = r.intersected(*clip);
      if (area(r) >= kMinOccluderArea) out.push_back({r, o.paintOrder_});
    }
  }
  Container* c = o.asContainer();
  if (!c) return;
  std::optional<Rect> inner = clip;
  if (const std::optional<Rect>& own = c->clipRect()) {
    Rect r = m.mapRect(*own);
    inner = clip ? r.intersected(*clip) : r;
  }
  for (const auto& kid : c->children()) walkForOccluders(*kid, m * kid->localMatrix(), inner, canOcclude, out);
}

void Runtime::settleDamage(const std::vector<Handle<DisplayObject>>& changedNow) {
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  OccluderCache& cache = occluderCache_;
  std::vector<const DisplayObject*> changed;
  // An object destroyed or restacked changes the display in ways a set of
  // objects cannot tell apart: such an epoch starts afresh and is kept by none after it.
  bool keyed = !restacked_;
  restacked_ = false;
  for (const Handle<DisplayObject>& h : changedNow) {
    if (const DisplayObject* o = h.get()) changed.push_back(o);
    else keyed = false;
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  if (!keyed || !cache.keyed || changed != cache.changed) cache = {std::move(changed), keyed, false, 0, {}};
  Rect reach;
  for (const Pending& p : pending) reach = reach.united(p.rect);
  reach = reach.intersected(damage_.stage());
  // Only damage of some size is worth a walk of the display.
  if (keyed && !cache.walked && area(reach) >= area(damage_.stage()) * kMinDamageShare) {
    cache.walked = true;
    cache.walkStart = paintOrder_;
    for (const auto& kid : stage_->children()) walkForOccluders(*kid, kid->localMatrix(), std::nullopt, true, cache.occluders);
  }
  std::vector<Occluder> occluders;
  for (const Occluder& o : cache.occluders)
    if (keyed && o.rect.intersects(reach)) occluders.push_back(o);
  const uint64_t walkStart = cache.walkStart;
  std::vector<Rect> pieces, next;
  for (const Pending& p : pending) {
    const DisplayObject* source = p.source.get();
    // A source the walk did not meet has left the display: its old place stands.
    if (occluders.empty() || !source || source->paintOrder_ <= walkStart) {
      addDamage(p.rect);
      continue;
    }
    pieces.assign(1, p.rect);
    for (const Occluder& o : occluders) {
      if (o.order <= source->paintOrder_ || !o.rect.intersects(p.rect)) continue;  // drawn below the change, or elsewhere
      next.clear();
      for (const Rect& r : pieces) subtract(r, o.rect, next);
      if (next.size() > kMaxPieces) break;
      pieces.swap(next);
    }
    for (const Rect& r : pieces) addDamage(r);
  }
}

}  // namespace rt
