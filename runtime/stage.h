// The top of the display tree and the door pointer input comes in by.
// A tap goes to the topmost interactive object under the point whose own
// mouseEnabled and every ancestor's mouseChildren allow it; an object with
// input off lets the tap through to what lies beneath. Events bubble up to
// the stage; a click is a down and an up on the same object.
#pragma once

#include "runtime/container.h"

namespace rt {

class Stage : public Container {
 public:
  Stage(Runtime& runtime, double width, double height) : Container(runtime), width_(width), height_(height) {}
  const char* className() const override { return "Stage"; }

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

  // The object a tap at this stage point reaches (the stage itself when none).
  DisplayObject* tapTarget(Point p);
  // Whether the hand cursor shows at this point.
  bool handCursorAt(Point p);

  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  // Where the pointer was last pressed, moved or let go, already set when the
  // event's listeners run.
  Point pointer() const { return pointer_; }

 private:
  DisplayObject* leafTarget(DisplayObject& leaf);
  DisplayObject* search(DisplayObject& node, Point stagePoint, const Matrix& parentMatrix);
  void send(EventType type, DisplayObject* target, Point p);

  double width_, height_;
  Point pointer_;
  Handle<DisplayObject> pressed_;
};

}  // namespace rt
