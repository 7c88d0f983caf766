#include "game/inventory/scrolling_bar.h"

#include <algorithm>
#include <cmath>

#include "game/inventory/item_ids.h"
#include "runtime/runtime.h"

namespace game {

ScrollingBar::ScrollingBar(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { stop(); });
  on(rt::EventType::PointerDown, this, &ScrollingBar::onDown);
  // Tweens move the content too (an add brings it back to 0): follow them once per tick.
  runtime.addFrameListener(rt::memberKey(this, &ScrollingBar::onFrame), [this] { onFrame(); }, handle(),
                           rt::Runtime::FrameNeed::Follows);
  // The arrow keys scroll by one slot: up and left towards the newest item.
  runtime.keyboard().setScroller(*this, [this](rt::Key key) {
    rt::Container* c = content();
    if (!c) return;
    bool back = key == rt::Key::Up || key == rt::Key::Left;
    scrollTo(c->y() + (back ? slotPitch() : -slotPitch()));
  });
  refresh();
}

double ScrollingBar::slotPitch() const {
  rt::Container* c = content();
  const rt::DisplayObject* first = c ? c->childByName(items::slotName(0)) : nullptr;
  const rt::DisplayObject* second = c ? c->childByName(items::slotName(1)) : nullptr;
  if (first && second && second->y() != first->y()) return std::abs(second->y() - first->y());
  std::optional<rt::Rect> w = window();
  return w ? w->height / 4 : 0;
}

void ScrollingBar::destroy() {
  endPress();
  MovieClip::destroy();
}

rt::Container* ScrollingBar::content() const { return child<rt::Container>("content"); }

std::optional<rt::Rect> ScrollingBar::window() const {
  if (const rt::DisplayObject* view = childByName("view")) return view->bounds(this);
  return std::nullopt;
}

void ScrollingBar::setHeld(int count) {
  held_ = std::max(0, count);
  if (rt::Container* c = content()) scrollTo(c->y());
}

double ScrollingBar::lowestScroll() const {
  rt::Container* c = content();
  const rt::DisplayObject* first = c ? c->childByName(items::slotName(0)) : nullptr;
  if (!first || held_ == 0) return 0;
  // Items held past the last anchor are parked out of view; the range ends at the last anchor.
  const rt::DisplayObject* last = nullptr;
  for (int k = held_ - 1; k >= 0 && !last; --k) last = c->childByName(items::slotName(k));
  std::optional<rt::Rect> w = window();
  if (!w) return 0;  // no window: everything shows, nothing to scroll
  double gap = std::max(0.0, first->bounds(c).y - w->y);  // as much room below the last slot as above the first
  return std::min(0.0, w->bottom() - gap - last->bounds(c).bottom());
}

void ScrollingBar::scrollTo(double y) {
  rt::Container* c = content();
  if (!c) return;
  double clamped = std::clamp(y, lowestScroll(), 0.0);
  if (clamped != c->y()) c->setY(clamped);
  refresh();
}

void ScrollingBar::refresh() {
  rt::Container* c = content();
  if (!c) return;
  shownAt_ = c->y();
  std::optional<rt::Rect> w = window();
  // The window in the content's space, which moves as the content scrolls.
  c->setClipRect(w ? std::optional<rt::Rect>(c->localMatrix().inverted().mapRect(*w)) : std::nullopt);
}

void ScrollingBar::onFrame() {
  rt::Container* c = content();
  if (c && c->y() != shownAt_) refresh();
}

void ScrollingBar::onDown(rt::PointerEvent& e) {
  rt::Container* c = content();
  if (!c) return;
  pressing_ = true;
  dragged_ = false;
  press_ = e.stagePoint;
  pressScroll_ = c->y();
  // The finger may leave the bar while it drags: the stage sees every move.
  rt::Stage& stage = runtime().stage();
  stage.on(rt::EventType::PointerMove, this, &ScrollingBar::onMove);
  stage.on(rt::EventType::PointerUp, this, &ScrollingBar::onUp);
}

void ScrollingBar::follow(rt::Point p) {
  double dy = p.y - press_.y;
  if (!dragged_ && std::hypot(p.x - press_.x, dy) >= kTapSlop) dragged_ = true;
  if (dragged_) scrollTo(pressScroll_ + dy);
}

void ScrollingBar::onMove(rt::PointerEvent& e) {
  if (pressing_) follow(e.stagePoint);
}

void ScrollingBar::onUp(rt::PointerEvent& e) {
  if (pressing_) follow(e.stagePoint);
  endPress();
}

void ScrollingBar::endPress() {
  pressing_ = false;
  rt::Stage& stage = runtime().stage();
  stage.off(rt::EventType::PointerMove, this, &ScrollingBar::onMove);
  stage.off(rt::EventType::PointerUp, this, &ScrollingBar::onUp);
}

}  // namespace game
