/*
 * Reports a node's changes to the runtime and works out where the node lies. Setters that change
 * the picture call changing() first, while the old values still stand, and write the fields after
 * it. Matrices are composed up the parent chain, and the bounds are mapped through them afresh on
 * each call.
 */
#include "runtime/display_object.h"

#include <cmath>

#include "runtime/container.h"
#include "runtime/damage_region.h"
#include "runtime/runtime.h"

namespace rt {

DisplayObject::DisplayObject(Runtime& runtime) : runtime_(&runtime) {}

DisplayObject::~DisplayObject() = default;

// A detached subtree has a root too, so the root counts only when it is the runtime's own stage
// container.
const Container* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o == runtime_->stageContainer() ? o->asContainer() : nullptr;
}

// Versions go up on this object and its ancestors every time; the runtime is told only if the
// object has not yet counted in the current epoch.
void DisplayObject::changing() {
  for (DisplayObject* o = this; o; o = o->parent_) ++o->treeVersion_;
  if (damageEpoch_ != runtime_->damageEpoch()) runtime_->noteChanging(*this);
}

void DisplayObject::arrived() {
  for (DisplayObject* o = this; o; o = o->parent_) ++o->treeVersion_;
  if (damageEpoch_ != runtime_->damageEpoch()) runtime_->noteArrived(*this);
}

// The scripted mark comes before the equality test, so setting a value the object already has
// still stops the timeline from animating it.
#define KESTRIN_SETTER(fn, field)  \
  void DisplayObject::fn(double v) { \
    scripted_ = true;                \
    if (field == v) return;          \
    changing();                      \
    field = v;                       \
  }
KESTRIN_SETTER(setX, x_)
KESTRIN_SETTER(setY, y_)
KESTRIN_SETTER(setScaleX, scaleX_)
KESTRIN_SETTER(setScaleY, scaleY_)
KESTRIN_SETTER(setRotation, rotation_)
KESTRIN_SETTER(setAlpha, alpha_)
#undef KESTRIN_SETTER

void DisplayObject::setPosition(double x, double y) {
  scripted_ = true;
  if (x_ == x && y_ == y) return;
  changing();
  x_ = x;
  y_ = y;
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  changing();
  visible_ = v;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
  if (filters == filters_) return;
  changing();
  filters_ = std::move(filters);
}

// Leaves scripted_ alone, so the timeline can go on animating the object.
void DisplayObject::applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha) {
  if (x_ == x && y_ == y && scaleX_ == sx && scaleY_ == sy && rotation_ == rot && alpha_ == alpha) return;
  changing();
  x_ = x;
  y_ = y;
  scaleX_ = sx;
  scaleY_ = sy;
  rotation_ = rot;
  alpha_ = alpha;
}

Matrix DisplayObject::localMatrix() const {
  // Most objects never turn: no sine and cosine for them on every frame.
  if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};
  // Applied right to left: scale, turn, then move, so x and y stay in the parent's units.
  return Matrix::translation(x_, y_) * Matrix::rotation(rotation_) * Matrix::scaling(scaleX_, scaleY_);
}

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Rect local = localBounds();
  if (local.empty()) return {};
  Matrix m = stageMatrix();
  if (space) m = space->stageMatrix().inverted() * m;
  return m.mapRect(local);
}

double DisplayObject::width() const { return localMatrix().mapRect(localBounds()).width; }
double DisplayObject::height() const { return localMatrix().mapRect(localBounds()).height; }

// Works from the unscaled width and keeps a mirrored object mirrored: 50 wide at scaleX -1, set to
// 100, gives -2. With no width the call does nothing, which also avoids dividing by zero.
void DisplayObject::setWidth(double w) {
  double own = localBounds().width;
  if (own > 0) setScaleX(w / own * (scaleX_ < 0 ? -1 : 1));
}

void DisplayObject::setHeight(double h) {
  double own = localBounds().height;
  if (own > 0) setScaleY(h / own * (scaleY_ < 0 ? -1 : 1));
}

Rect DisplayObject::shownBounds() const {
  Rect r = bounds();
  for (const Container* p = parent_; p && !r.empty(); p = p->parent())
    if (p->clipRect()) r = r.intersected(p->stageMatrix().mapRect(*p->clipRect()));
  return r;
}

Rect inkBounds(const DisplayObject& o, const Matrix& m, double scale) {
  if (!o.visible() || o.destroyed() || o.alpha() <= 0) return {};
  if (!o.filters().empty()) {
    // The renderer draws a filtered object into a layer of this size and no larger.
    Rect local = o.localBounds();
    if (local.empty()) return {};
    // One blur of 4 at quality 1 reaches 1 * (4 / 2 + 1) = 3 stage units, so 6 target units at
    // scale 2.
    return grown(m.mapRect(local), filterReach(o.filters()) * scale);
  }
  Rect r;
  Rect own = o.ownInk();
  if (!own.empty()) r = m.mapRect(own);
  if (const Container* c = o.asContainer()) {
    Rect kids;
    for (const auto& kid : c->children()) kids = kids.united(inkBounds(*kid, m * kid->localMatrix(), scale));
    // Children of a clipped container show only inside its window.
    if (c->clipRect() && !kids.empty()) kids = kids.intersected(m.mapRect(*c->clipRect()));
    r = r.united(kids);
  }
  return r;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const { return bounds().intersects(other.bounds()); }

void DisplayObject::destroy() {
  if (!lifeline_.alive()) return;
  // Must come before lifeline_.end(): inkBounds gives nothing for a destroyed object.
  changing();
  lifeline_.end();
  listeners_.clear();
}

}  // namespace rt
