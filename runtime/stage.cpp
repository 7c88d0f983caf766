#include "runtime/stage.h"

namespace rt {

DisplayObject* Stage::leafTarget(DisplayObject& leaf) {
  // The nearest interactive object at or above the leaf that takes input.
  // Shapes and pictures have no input of their own; a text field with input
  // off counts as drawing of its parent.
  DisplayObject* candidate = nullptr;
  for (DisplayObject* o = &leaf; o && o != this; o = o->parent()) {
    if (!o->interactive()) continue;
    bool isContainer = o->asContainer() != nullptr;
    if (!o->mouseEnabled()) {
      if (isContainer) return nullptr;  // input off: the tap passes through
      continue;
    }
    candidate = o;
    break;
  }
  if (!candidate) return nullptr;
  // An ancestor that keeps taps from its children takes them itself, if it may.
  DisplayObject* blocker = nullptr;
  for (Container* a = candidate->parent(); a && a != this; a = a->parent())
    if (!a->mouseChildren()) blocker = a;
  if (blocker) return blocker->mouseEnabled() ? blocker : nullptr;
  return candidate;
}

DisplayObject* Stage::search(DisplayObject& node, Point stagePoint, const Matrix& parentMatrix) {
  if (!node.visible() || node.destroyed()) return nullptr;
  Matrix m = parentMatrix * node.localMatrix();
  if (Container* c = node.asContainer()) {
    if (const std::optional<Rect>& clip = c->clipRect())
      if (!m.invertible() || !clip->contains(m.inverted().apply(stagePoint))) return nullptr;
    const auto& kids = c->children();
    for (size_t i = kids.size(); i-- > 0;) {
      if (DisplayObject* t = search(*kids[i], stagePoint, m)) return t;
    }
    return nullptr;
  }
  if (!m.invertible() || !node.hitsLocal(m.inverted().apply(stagePoint))) return nullptr;
  return leafTarget(node);
}

DisplayObject* Stage::tapTarget(Point p) {
  DisplayObject* t = search(*this, p, Matrix{});
  return t ? t : this;
}

bool Stage::handCursorAt(Point p) {
  for (DisplayObject* o = tapTarget(p); o && o != this; o = o->parent())
    if (o->buttonMode() && o->useHandCursor()) return true;
  return false;
}

void Stage::send(EventType type, DisplayObject* target, Point p) {
  if (!target) return;
  // Bubble along the path as it stood when the event started.
  std::vector<Handle<DisplayObject>> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->handle());
  PointerEvent e;
  e.type = type;
  e.stagePoint = p;
  e.target = target;
  Handle<DisplayObject> targetHandle = target->handle();
  for (const Handle<DisplayObject>& h : path) {
    DisplayObject* o = h.get();
    if (!o) continue;
    e.target = targetHandle.get();
    e.currentTarget = o;
    o->dispatch(e);
    if (e.propagationStopped) break;
  }
}

void Stage::pointerDown(Point p) {
  pointer_ = p;
  DisplayObject* t = tapTarget(p);
  pressed_ = t->handle();
  send(EventType::PointerDown, t, p);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  send(EventType::PointerMove, tapTarget(p), p);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  DisplayObject* t = tapTarget(p);
  Handle<DisplayObject> upOn = t->handle();
  send(EventType::PointerUp, t, p);
  DisplayObject* pressed = pressed_.get();
  pressed_.reset();
  if (pressed && pressed == upOn.get()) send(EventType::Click, pressed, p);
}

}  // namespace rt
