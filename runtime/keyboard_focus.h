// Keyboard and switch play: a focus ring over whatever a tap could reach on
// the current view. Responsibilities:
//  - the stops: every object with a tap listener (pointer-down or click)
//    that shows and that a tap at one of its points would reach (so hidden
//    objects, input turned off and anything under a modal overlay are
//    skipped), in reading order: rows from the top, each from the left;
//  - Tab and Shift+Tab move the ring, Enter and Space tap the focused stop;
//  - drags: a stop the game offered as a drag start takes Enter as "pick
//    up"; the ring then walks its targets and Enter drops it there (a press
//    on the start, one move onto the target, a release);
//  - the arrow keys go to the scroller the game registered (the bar).
// The ring is a shape on top of the stage, input off, redrawn only when the
// focused stop moves; its damage is any shape's.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/geometry.h"

namespace rt {

class Runtime;
class Shape;

enum class Key { Tab, ShiftTab, Enter, Space, Up, Down, Left, Right };

class KeyboardFocus {
 public:
  explicit KeyboardFocus(Runtime& runtime);
  ~KeyboardFocus();
  KeyboardFocus(const KeyboardFocus&) = delete;
  KeyboardFocus& operator=(const KeyboardFocus&) = delete;

  // Whether the game used the key.
  bool press(Key key);

  // The stops of the view as they stand, in reading order.
  std::vector<DisplayObject*> stops();
  DisplayObject* focused() const { return focused_.get(); }
  // The drag start picked up with Enter, waiting for a target; nullptr when none.
  DisplayObject* carried() const { return carried_.get(); }
  // Where the ring is drawn on the stage; empty while it is hidden.
  Rect ring() const { return ringBox_; }

  // `start` may be dragged onto any of `targets`; offered again, the list is replaced.
  void offerDrag(DisplayObject& start, std::vector<Handle<DisplayObject>> targets);
  // The arrow keys go to `scroll` while `owner` lives; the owner is no stop itself.
  void setScroller(DisplayObject& owner, std::function<void(Key)> scroll);

 private:
  struct Drag {
    Handle<DisplayObject> start;
    std::vector<Handle<DisplayObject>> targets;
  };
  // A stage point at which a tap reaches `o` (o or one of its children takes
  // it); none when o is hidden, covered or has input off.
  std::optional<Point> reachablePoint(DisplayObject& o);
  const Drag* dragFrom(const DisplayObject& o) const;
  void step(int by);
  void activate();
  void follow();  // once a tick: keep the ring on the focused stop
  void drawRing(Rect box);

  Runtime& rt_;
  Handle<DisplayObject> focused_;
  Handle<DisplayObject> carried_;
  std::vector<Drag> drags_;
  Handle<DisplayObject> scrollOwner_;
  std::function<void(Key)> scroll_;
  std::shared_ptr<Shape> ringShape_;
  Rect ringBox_;
  Rect ringFrom_;  // the carried drag's start, ringed too
  bool ringCarry_ = false;
  bool listening_ = false;
};

}  // namespace rt
