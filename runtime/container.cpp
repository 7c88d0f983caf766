#include "runtime/container.h"

#include <algorithm>

#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/symbol.h"

namespace rt {

DisplayObject* Container::childAt(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[size_t(index)].get();
}

DisplayObject* Container::childByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

bool Container::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return nullptr;
  if (auto* asContainer = dynamic_cast<Container*>(child.get()); asContainer && asContainer->contains(this)) {
    return nullptr;  // would make a cycle
  }
  Container* old = child->parent();
  if (old) old->removeChild(child.get());
  // Re-adding to the same parent (to bring it to the top) keeps it the
  // timeline's; moved elsewhere, it belongs to the code.
  if (old != this) child->timelineItem_ = nullptr;
  if (old == this) index = std::min(index, numChildren());
  index = std::clamp(index, 0, numChildren());
  DisplayObject* raw = child.get();
  raw->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
  raw->arrived();
  // A clip made by code enters its first frame when it joins the tree.
  if (MovieClip* clip = raw->asClip()) clip->runPendingScripts();
  return raw;
}

void Container::insertTimelineChild(std::shared_ptr<DisplayObject> child, int z) {
  // Timeline children keep their authored order among themselves; code-added
  // children stay above the ones below them.
  // A frame's children come in authored order, each above every timeline child so far: then
  // nothing needs searching. The ceiling only ever overstates (children that left keep it up),
  // which sends a call to the search, never to the wrong place.
  size_t at = children_.size();
  if (z < timelineZCeiling_) {
    for (size_t i = 0; i < children_.size(); ++i) {
      const DisplayItem* item = children_[i]->timelineItem_;
      if (item && item->z > z) {
        at = i;
        break;
      }
    }
  }
  timelineZCeiling_ = std::max(timelineZCeiling_, z);
  child->parent_ = this;
  DisplayObject* raw = child.get();
  children_.insert(children_.begin() + long(at), std::move(child));
  raw->arrived();
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
  int i = childIndex(child);
  if (i < 0) return nullptr;
  runtime().noteRestacking();
  child->changing();
  std::shared_ptr<DisplayObject> kept = std::move(children_[size_t(i)]);
  children_.erase(children_.begin() + i);
  kept->parent_ = nullptr;
  return kept;
}

void Container::setChildIndex(DisplayObject* child, int index) {
  int i = childIndex(child);
  if (i < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (i == index) return;
  runtime().noteRestacking();
  child->changing();
  std::shared_ptr<DisplayObject> kept = std::move(children_[size_t(i)]);
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin() + index, std::move(kept));
}

void Container::setClipRect(std::optional<Rect> r) {
  if (r.has_value() == clipRect_.has_value() &&
      (!r || (r->x == clipRect_->x && r->y == clipRect_->y && r->width == clipRect_->width && r->height == clipRect_->height)))
    return;
  changing();
  clipRect_ = r;
}

Rect Container::localBounds() const {
  Rect r;
  for (const auto& c : children_) {
    if (!c->visible()) continue;
    Rect b = c->localBounds();
    if (b.empty()) continue;
    r = r.united(c->localMatrix().mapRect(b));
  }
  return clipRect_ ? r.intersected(*clipRect_) : r;
}

void Container::destroy() {
  if (destroyed()) return;
  // Children first, so their handles are gone before the parent's.
  std::vector<std::shared_ptr<DisplayObject>> kids = children_;
  for (auto& c : kids) c->destroy();
  DisplayObject::destroy();
}

}  // namespace rt
