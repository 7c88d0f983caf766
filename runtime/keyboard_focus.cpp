/*
 * Lets keys do what taps do: press() turns a key into a step of the focus, a made-up tap or drag
 * on the stage, or a call of the registered scroller. Stops are worked out afresh from the display
 * tree at each step, by asking the stage what a tap would hit, so no list has to be kept up to
 * date. Focus, carried start and drag offers are handles, which read as empty once their object
 * dies. From the first key on, a frame listener keeps the ring where the focused object now
 * stands.
 */
#include "runtime/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "runtime/container.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/shape.h"

namespace rt {
namespace {

// The ring: a dark band under a bright one, so it shows on light and dark art.
constexpr double kRingGap = 4;
constexpr Color kRingOuter{0, 0, 0, 1};
constexpr Color kRingInner{1, 0.85, 0.1, 1};
constexpr Color kCarryInner{0.2, 0.9, 1, 1};
// Points tried for a tap that reaches a stop: its centre first, then a grid.
constexpr int kGrid = 7;

bool showsWhole(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->destroyed()) return false;
  return o.onStage();
}

// Counts `inner` itself, and is false for a null `inner`, so a point where no object takes the tap
// reaches nothing.
bool within(const DisplayObject* inner, const DisplayObject& outer) {
  for (const DisplayObject* p = inner; p; p = p->parent())
    if (p == &outer) return true;
  return false;
}

Point centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

KeyboardFocus::KeyboardFocus(Runtime& runtime) : rt_(runtime) {}

KeyboardFocus::~KeyboardFocus() = default;

std::optional<Point> KeyboardFocus::reachablePoint(DisplayObject& o) {
  if (!showsWhole(o)) return std::nullopt;
  Stage& stage = rt_.stage();
  // Only what shows on the stage: a list scrolled past its edge is no stop.
  Rect b = o.shownBounds().intersected({0, 0, stage.stageWidth(), stage.stageHeight()});
  if (b.empty()) return std::nullopt;
  Point c = centre(b);
  if (within(stage.tapTarget(c), o)) return c;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      // Samples lie in the middle of 7 by 7 cells, never on the edge: a box at x 0, 70 wide, is
      // tried at 5, 15 and on to 65.
      Point p{b.x + b.width * (i + 0.5) / kGrid, b.y + b.height * (j + 0.5) / kGrid};
      if (within(stage.tapTarget(p), o)) return p;
    }
  return std::nullopt;
}

const KeyboardFocus::Drag* KeyboardFocus::dragFrom(const DisplayObject& o) const {
  for (const Drag& d : drags_)
    if (d.start.get() == &o) return &d;
  return nullptr;
}

std::vector<DisplayObject*> KeyboardFocus::stops() {
  struct Stop {
    DisplayObject* o;
    Rect box;
  };
  std::vector<Stop> found;
  if (DisplayObject* start = carried_.get()) {
    // Carrying: the targets of the drag, and the start itself to put it back.
    found.push_back({start, start->shownBounds()});
    // Targets need only show and have a size. They are not asked for a tap listener or a reachable
    // point, as activate() drops on the centre of their bounds.
    if (const Drag* d = dragFrom(*start))
      for (const Handle<DisplayObject>& t : d->targets)
        if (DisplayObject* o = t.get(); o && showsWhole(*o) && !o->shownBounds().empty())
          found.push_back({o, o->shownBounds()});
  } else {
    std::vector<DisplayObject*> walk{&rt_.stage()};
    while (!walk.empty()) {
      DisplayObject* o = walk.back();
      walk.pop_back();
      if (!o->visible()) continue;
      bool tappable = o->hasEventListener(EventType::PointerDown) || o->hasEventListener(EventType::Click);
      // The stage, the root and the scroller are passed over even with listeners of their own, but
      // their children are still walked. The hit test comes last, so it runs just for objects that
      // listen.
      if (tappable && o != &rt_.stage() && o != rt_.root() && o != scrollOwner_.get() && reachablePoint(*o))
        found.push_back({o, o->shownBounds()});
      if (Container* c = o->asContainer())
        for (size_t i = c->children().size(); i-- > 0;) walk.push_back(c->children()[i].get());
    }
  }
  // Reading order: rows from the top (a stop whose middle lies within the
  // first stop of a row joins it), each row from the left.
  std::stable_sort(found.begin(), found.end(), [](const Stop& a, const Stop& b) { return centre(a.box).y < centre(b.box).y; });
  std::vector<DisplayObject*> order;
  for (size_t i = 0; i < found.size();) {
    // Measured against the row's first stop, so a row cannot creep downwards: with a first box
    // from 10 to 50, a stop with its middle at 45 joins and one at 55 opens the next row.
    size_t end = i + 1;
    while (end < found.size() && centre(found[end].box).y <= found[i].box.bottom()) ++end;
    std::stable_sort(found.begin() + long(i), found.begin() + long(end),
                     [](const Stop& a, const Stop& b) { return centre(a.box).x < centre(b.box).x; });
    for (size_t k = i; k < end; ++k) order.push_back(found[k].o);
    i = end;
  }
  return order;
}

bool KeyboardFocus::press(Key key) {
  if (!listening_) {
    listening_ = true;
    rt_.addFrameListener({this, "keyboard focus"}, [this] { follow(); });
  }
  switch (key) {
    case Key::Tab:
      step(1);
      return true;
    case Key::ShiftTab:
      step(-1);
      return true;
    case Key::Enter:
    case Key::Space:
      activate();
      return true;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
      if (!scrollOwner_.get() || !scroll_) return false;
      scroll_(key);
      follow();
      return true;
  }
  return false;
}

void KeyboardFocus::step(int by) {
  std::vector<DisplayObject*> order = stops();
  if (order.empty()) {
    focused_.reset();
    drawRing({});
    return;
  }
  auto at = std::find(order.begin(), order.end(), focused_.get());
  long n = long(order.size());
  // With the focus gone from the list, Tab starts at the first stop and Shift+Tab at the last.
  // Otherwise adding n keeps the remainder from going negative: of 4 stops, back from 0 is (0 - 1
  // + 4) % 4 = 3.
  long i = at == order.end() ? (by > 0 ? 0 : n - 1) : ((at - order.begin()) + by + n) % n;
  focused_ = order[size_t(i)]->handle();
  drawRing(order[size_t(i)]->shownBounds());
}

void KeyboardFocus::activate() {
  DisplayObject* o = focused_.get();
  if (!o) return;
  Stage& stage = rt_.stage();
  if (DisplayObject* start = carried_.get()) {
    // Cleared before the pointer events, so whatever they set off finds no drag carried. The focus
    // returns to the start whether or not anything was dropped.
    carried_.reset();
    std::optional<Point> from = reachablePoint(*start);
    if (o != start && from) {
      Point to = centre(o->shownBounds());
      stage.pointerDown(*from);
      stage.pointerMove(to);
      stage.pointerUp(to);
    }
    focused_ = start->handle();
    follow();
    return;
  }
  std::optional<Point> p = reachablePoint(*o);
  if (!p) return;
  if (dragFrom(*o)) {
    carried_ = o->handle();
    follow();
    return;
  }
  stage.pointerDown(*p);
  stage.pointerUp(*p);
}

void KeyboardFocus::offerDrag(DisplayObject& start, std::vector<Handle<DisplayObject>> targets) {
  // Also sweeps out offers whose start has died, and leaves at most one per start, which lets
  // dragFrom() stop at its first match.
  std::erase_if(drags_, [&](const Drag& d) { return !d.start.get() || d.start.get() == &start; });
  drags_.push_back({start.handle(), std::move(targets)});
}

void KeyboardFocus::setScroller(DisplayObject& owner, std::function<void(Key)> scroll) {
  scrollOwner_ = owner.handle();
  scroll_ = std::move(scroll);
}

void KeyboardFocus::follow() {
  DisplayObject* o = focused_.get();
  if (carried_.get() && !showsWhole(*carried_.get())) carried_.reset();
  // While carrying, showing is enough to keep the ring, because targets need not take taps. A stop
  // that fails the test loses its ring but stays in focused_, so the ring returns once it can be
  // reached again.
  bool carriedStop = o && carried_.get() && showsWhole(*o);
  drawRing(o && (carriedStop || reachablePoint(*o)) ? o->shownBounds() : Rect{});
}

void KeyboardFocus::drawRing(Rect box) {
  Stage& stage = rt_.stage();
  if (box.empty()) {
    if (ringShape_ && ringShape_->visible()) ringShape_->setVisible(false);
    ringBox_ = {};
    return;
  }
  // Kept on the stage: a stop as large as the stage (a backdrop that closes
  // a panel) is ringed along the stage's edge.
  const Rect stageBox = Rect{0, 0, stage.stageWidth(), stage.stageHeight()};
  // Grows the box by 4 and clips it 3 inside the stage, half the widest band: a box filling an 800
  // by 600 stage becomes 3, 3, 794, 594.
  auto around = [&](Rect r) {
    constexpr double kBand = 3;
    Rect inside{stageBox.x + kBand, stageBox.y + kBand, stageBox.width - 2 * kBand, stageBox.height - 2 * kBand};
    return Rect{r.x - kRingGap, r.y - kRingGap, r.width + 2 * kRingGap, r.height + 2 * kRingGap}.intersected(inside);
  };
  Rect outer = around(box);
  // While a drag is carried, its start keeps a ring of the carrying colour too.
  DisplayObject* start = carried_.get();
  Rect from = start && start != focused_.get() ? around(start->shownBounds()) : Rect{};
  auto same = [](const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; };
  // Being the stage's last child is part of the test: when something was added above the ring, it
  // is rebuilt on top although it has not moved. The parent is checked first, so children() is not
  // empty when back() is called.
  if (ringShape_ && ringShape_->visible() && same(ringBox_, outer) && same(ringFrom_, from) &&
      ringCarry_ == (start != nullptr) && ringShape_->parent() == &stage && stage.children().back().get() == ringShape_.get())
    return;
  if (ringShape_ && ringShape_->parent()) ringShape_->parent()->removeChild(ringShape_.get());
  std::vector<ShapePart> parts;
  auto band = [&](const Rect& r, double width, Color c) {
    auto p = std::make_shared<Primitive>();
    p->kind = PrimitiveKind::RoundRect;
    p->box = r;
    p->radius = 6;
    p->stroke = Stroke{.color = c, .width = width};
    parts.push_back(ShapePart{.primitive = p, .matrix = {}, .alpha = 1});
  };
  // The focus is yellow; the carried start (focused or not) is blue.
  band(outer, 6, kRingOuter);
  band(outer, 3, start && from.empty() ? kCarryInner : kRingInner);
  if (!from.empty()) {
    band(from, 6, kRingOuter);
    band(from, 3, kCarryInner);
  }
  ringShape_ = std::make_shared<Shape>(rt_, ShapeArt::make(std::move(parts)));
  ringShape_->setName("focus_ring");
  // The ring lies over its stop; with input on it could take the very taps that reachablePoint()
  // tests for.
  ringShape_->setMouseEnabled(false);
  stage.addChild(ringShape_);
  ringBox_ = outer;
  ringFrom_ = from;
  ringCarry_ = start != nullptr;
}

}  // namespace rt
