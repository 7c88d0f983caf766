// The display tree's node. Responsibilities:
//  - transform (x, y, scale, rotation), alpha, visibility, filters, name;
//  - input switches (mouseEnabled for itself, mouseChildren for its subtree),
//    hand cursor, keyboard-focus exclusion, pointer listeners;
//  - bounds, hit testing and a safe Handle that reads as empty once destroyed.
// Objects live in shared_ptrs owned by their parent; never copy one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/filters.h"
#include "runtime/geometry.h"
#include "runtime/handle.h"

namespace rt {

class Container;
class MovieClip;
class Runtime;

// Where `o` and its subtree can put ink when drawn through `m` (its own space
// to a target space in which one stage unit spans `scale` units); empty when
// it draws nothing. A filtered object is cut to its bounds plus the filters' reach.
class DisplayObject;
Rect inkBounds(const DisplayObject& o, const Matrix& m, double scale);
struct DisplayItem;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Runtime& runtime);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Runtime& runtime() const { return *runtime_; }
  virtual const char* className() const { return "DisplayObject"; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Container* parent() const { return parent_; }
  // The stage this object is on, or nullptr when it is off the display.
  const Container* stage() const;
  bool onStage() const { return stage() != nullptr; }

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);  // one change, one invalidation
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);
  // Width and height of the bounds in the parent's space; setting one scales.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> filters);

  // Input switches. Every display object has them; only interactive objects
  // (containers, clips, text fields) take taps themselves.
  virtual bool interactive() const { return false; }

  // Kind checks for the walks that run every frame, where a dynamic_cast
  // per node would cost more than the walk itself.
  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }
  virtual MovieClip* asClip() { return nullptr; }
  // What the renderer draws for the node itself.
  enum class Look { None, Shape, Text, Bitmap };
  virtual Look look() const { return Look::None; }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool on) { mouseEnabled_ = on; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool on) { buttonMode_ = on; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool on) { useHandCursor_ = on; }
  bool tabEnabled() const { return tabEnabled_; }
  void setTabEnabled(bool on) { tabEnabled_ = on; }

  bool addEventListener(EventType type, ListenerKey key, Listener fn) { return listeners_.add(type, std::move(key), std::move(fn)); }
  bool removeEventListener(EventType type, const ListenerKey& key) { return listeners_.remove(type, key); }
  bool hasEventListener(EventType type) const { return listeners_.has(type); }
  // A member function as a listener, keyed by object and member. When the
  // object is a display object, the listener is dropped once it is destroyed.
  template <class C>
  bool on(EventType type, C* object, void (C::*member)(PointerEvent&));
  template <class C>
  bool off(EventType type, C* object, void (C::*member)(PointerEvent&)) {
    return removeEventListener(type, memberKey(object, member));
  }
  void dispatch(PointerEvent& event) { listeners_.dispatch(event); }

  // Transform from this object's space to its parent's.
  Matrix localMatrix() const;
  // Transform from this object's space to the stage's.
  Matrix stageMatrix() const;
  Point localToGlobal(Point p) const { return stageMatrix().apply(p); }
  Point globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
  // Bounds of what this object draws, in its own space (invisible children left out).
  virtual Rect localBounds() const { return {}; }
  // Where this object's own drawing (not its children's) can put ink, in its
  // own space: a text's glyphs may reach past its box.
  virtual Rect ownInk() const { return {}; }
  // Appends boxes where this object's own drawing is surely opaque, in its
  // own space (its alpha, filters and ancestors aside).
  virtual void addOpaqueInk(std::vector<Rect>&) const {}
  // Bounds in the space of `space` (nullptr: the stage).
  Rect bounds(const DisplayObject* space = nullptr) const;
  // Stage bounds cut to the clip rectangles of its ancestors: the part that can show.
  Rect shownBounds() const;
  // Whether the two objects' stage bounds overlap.
  bool hitTestObject(const DisplayObject& other) const;
  // Whether a point in this object's space lies on what it draws (leaves only).
  virtual bool hitsLocal(Point) const { return false; }
  // The language changed (Runtime::setLanguage): an object that shows a
  // text of the catalog takes the new one; it asked for this with
  // Runtime::followLanguage.
  virtual void retranslate() {}

  // Destroyed objects read as gone through every Handle.
  template <class T = DisplayObject>
  Handle<T> handle() {
    return Handle<T>(static_cast<T*>(this), lifeline_.watch());
  }
  bool destroyed() const { return !lifeline_.alive(); }
  // Ends this object and its subtree (the timeline leaving its span does this).
  virtual void destroy();

  // Set when code changed the transform: the timeline stops animating it.
  bool scripted() const { return scripted_; }

  // Which timeline item made this object (nullptr when code added it).
  const DisplayItem* timelineItem() const { return timelineItem_; }

 protected:
  // Before anything that changes what this object shows: its look, transform,
  // alpha, visibility, filters or place in the stacking order.
  void changing();
  // After it arrived where it may be seen (added to a parent).
  void arrived();

 private:
  friend class Container;
  friend class MovieClip;
  friend class Runtime;
  void applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);

  Runtime* runtime_;
  std::string name_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true, buttonMode_ = false, useHandCursor_ = true, tabEnabled_ = true;
  bool scripted_ = false;
  std::vector<Filter> filters_;
  ListenerList listeners_;
  Lifeline lifeline_;
  const DisplayItem* timelineItem_ = nullptr;
  uint64_t damageEpoch_ = 0;  // the runtime's change epoch in which this object last counted as changed
  uint64_t paintOrder_ = 0;   // where the runtime's last walk of the display met it, in drawing order
};

template <class C>
bool DisplayObject::on(EventType type, C* object, void (C::*member)(PointerEvent&)) {
  if constexpr (std::is_base_of_v<DisplayObject, C>) {
    Handle<C> h = object->template handle<C>();
    return addEventListener(type, memberKey(object, member), [h, member](PointerEvent& e) {
      if (C* o = h.get()) (o->*member)(e);
    });
  } else {
    return addEventListener(type, memberKey(object, member), [object, member](PointerEvent& e) { (object->*member)(e); });
  }
}

}  // namespace rt
