// A display object with an ordered list of children, last drawn on top.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

class Container : public DisplayObject {
 public:
  explicit Container(Runtime& runtime) : DisplayObject(runtime) {}
  const char* className() const override { return "Container"; }
  bool interactive() const override { return true; }
  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool on) { mouseChildren_ = on; }

  int numChildren() const { return int(children_.size()); }
  DisplayObject* childAt(int index) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  // First child with this instance name, or nullptr.
  DisplayObject* childByName(const std::string& name) const;
  template <class T>
  T* child(const std::string& name) const { return dynamic_cast<T*>(childByName(name)); }
  int childIndex(const DisplayObject* child) const;  // -1 when not a child
  bool contains(const DisplayObject* object) const;  // itself or a descendant

  // Adds on top (moving the child out of its old parent first).
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Takes a child out without destroying it; returns it (null if not a child).
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  void setChildIndex(DisplayObject* child, int index);

  // Children show, and take taps, only inside this rectangle of the
  // container's own space (a scrolling list's window); none: no clipping.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r);

  Rect localBounds() const override;
  void destroy() override;

 protected:
  friend class MovieClip;
  void insertTimelineChild(std::shared_ptr<DisplayObject> child, int z);

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
  std::optional<Rect> clipRect_;
  int timelineZCeiling_ = INT_MIN;  // at least the highest z of any timeline child added
};

}  // namespace rt
