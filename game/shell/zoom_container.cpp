/*
 * Turns the children m1, m2 and so on of a clip into tappable areas that zoom by going to their
 * frame 2, as a table row directs. The frame 1 script collects the areas, then either restores a
 * kept zoom or offers those that can be tapped. A tap passes through zoomArea and a short timer,
 * which swaps the navigation buttons, stores the area's number and shows the zoom. endFun undoes
 * all this and offers the areas afresh. The stored number lives in MyVar, outside the clip, with 0
 * meaning that nothing is zoomed.
 */
#include "game/shell/zoom_container.h"

#include <algorithm>

#include "game/shell/ads.h"
#include "game/shell/zoom_wrapper.h"
#include "game/state/my_var.h"
#include "game/ui/feedback.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {
namespace {

constexpr double kZoomDelayMs = 10;

std::string areaName(int number) { return "m" + std::to_string(number); }

// Adding and removing must build the same key, or withdraw would leave the listener in place; the
// number keeps the areas' keys apart.
rt::ListenerKey tapKey(const ZoomContainer* owner, int number) { return {owner, areaName(number) + "_fun1"}; }

void showIf(rt::DisplayObject* o, bool on) {
  if (o) o->setVisible(on);
}

}  // namespace

ZoomContainer::ZoomContainer(rt::Runtime& runtime, const rt::Symbol& symbol, const ZoomContainerRow& row)
    : MovieClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { build(); });
}

// Returns a reference, so callers assign through it. Outer and inner levels use separate
// variables, so closing an inner zoom leaves the outer one's index alone.
int& ZoomContainer::zoomIndex() const { return row_.level == ZoomLevel::Outer ? MyVar::TopCount : MyVar::TopCount1; }

void ZoomContainer::build() {
  stop();
  MoveFuns1();
  clipFuns1();
  if (!row_.doorway.empty())
    if (rt::DisplayObject* door = childByName(row_.doorway)) {
      door->setButtonMode(true);
      door->on(rt::EventType::Click, this, &ZoomContainer::leaveByDoorway);
    }
}

void ZoomContainer::leaveByDoorway(rt::PointerEvent&) {
  // A zoom index must never travel into the next room.
  zoomIndex() = 0;
  if (Ads* root = Ads::of(*this)) root->gotoAndStop(row_.doorwayTo);
}

void ZoomContainer::MoveFuns1() {
  areas_.clear();
  collecting_ = true;
  // Numbering must have no gaps: with m1, m2 and m4 the loop ends at 3 and m4 is never collected.
  for (int i = 1;; ++i) {
    auto* clip = child<rt::MovieClip>(areaName(i));
    if (!clip) break;
    Area a;
    a.clip = clip->handle<rt::MovieClip>();
    a.number = i;
    // The stacking position before any zoom raises the clip; endFun puts it back there.
    a.index = childIndex(clip);
    clip->gotoAndStop(1);
    clip->setTabEnabled(false);
    areas_.push_back(a);
  }
  collecting_ = false;
  if (size_t(areas_.size()) != row_.areas.size())
    rt::debugLine(row_.symbol + ": the art has " + std::to_string(areas_.size()) + " areas, the table " +
                  std::to_string(row_.areas.size()));
}

// Numbers start at 1, so m3 sits at position 2; 0 and numbers past the end give nullptr.
ZoomContainer::Area* ZoomContainer::area(int number) {
  return number >= 1 && number <= int(areas_.size()) ? &areas_[size_t(number - 1)] : nullptr;
}
const ZoomContainer::Area* ZoomContainer::area(int number) const {
  return number >= 1 && number <= int(areas_.size()) ? &areas_[size_t(number - 1)] : nullptr;
}

bool ZoomContainer::isDone(int number) const {
  if (number < 1 || number > int(row_.areas.size())) return false;
  const ZoomAreaRow& r = row_.areas[size_t(number - 1)];
  // all_of is true for an empty list, so without this line an area with no conditions would count
  // as done from the start.
  if (r.doneWhen.empty()) return false;
  return std::all_of(r.doneWhen.begin(), r.doneWhen.end(), [](const std::string& f) { return MyVar::flag(f); });
}

bool ZoomContainer::offered(int number) const {
  const Area* a = area(number);
  return a && a->offered;
}

void ZoomContainer::offer(Area& a) {
  rt::MovieClip* clip = a.clip.get();
  if (!clip) return;
  clip->setButtonMode(true);
  int number = a.number;
  // The listener holds a handle and checks it, so a click that finds the container gone does
  // nothing.
  clip->addEventListener(rt::EventType::Click, tapKey(this, number), [self = handle<ZoomContainer>(), number](rt::PointerEvent&) {
    if (ZoomContainer* c = self.get()) c->zoomArea(number);
  });
  a.offered = true;
  showIf(clip->childByName("cue"), true);
}

void ZoomContainer::withdraw(Area& a) {
  rt::MovieClip* clip = a.clip.get();
  a.offered = false;
  if (!clip) return;
  clip->setButtonMode(false);
  clip->removeEventListener(rt::EventType::Click, tapKey(this, a.number));
  showIf(clip->childByName("cue"), false);
}

void ZoomContainer::clipFuns1() {
  // An area sent to its first frame while the areas are collected may ask for
  // this (an opened cover does): the build runs it once they all are known,
  // so a kept zoom of a later area is not taken for a damaged one.
  if (collecting_) return;
  int& index = zoomIndex();
  // With five areas a stored 7 is reset to 0 and the code falls through to offering the areas; 0
  // itself skips this check.
  if (index >= 1 && !area(index)) {
    // A damaged save, or an index from another place: show the room view
    // rather than a room with its arrows gone and nothing zoomed.
    rt::debugLine(row_.symbol + ": no area " + std::to_string(index) + " to restore");
    index = 0;
  }
  if (index >= 1) {
    tween_fun();
    MyVar::HitClip = true;
    Area& a = *area(index);
    // No area may be tapped while one is zoomed, so even the zoomed one loses its listener and
    // cue.
    for (Area& other : areas_) withdraw(other);
    if (rt::MovieClip* clip = a.clip.get()) {
      clip->gotoAndStop(2);
      setChildIndex(clip, numChildren() - 1);
    }
    return;
  }
  for (size_t k = 0; k < areas_.size(); ++k) {
    Area& a = areas_[k];
    // An area beyond the table's rows has no row: it is never done, waits for nothing, and is
    // offered.
    const ZoomAreaRow* r = k < row_.areas.size() ? &row_.areas[k] : nullptr;
    if (isDone(a.number)) {
      withdraw(a);
    } else if (r && !r->tappableOnceSet.empty() && !MyVar::flag(r->tappableOnceSet)) {
      // Left as it is until what it waits for has happened.
      if (!a.offered) showIf(a.clip.get() ? a.clip->childByName("cue") : nullptr, false);
    } else {
      offer(a);
    }
  }
}

void ZoomContainer::zoomArea(int number) {
  // One zoom at a time: a second area tapped before the first has shown is no tap.
  if (zoomTimer_) return;
  Area* a = area(number);
  // The flags may have changed since the area was last offered, so being done is checked again at
  // the tap.
  if (!a || !a->offered || isDone(number)) return;
  rt::MovieClip* clip = a->clip.get();
  if (!clip) return;
  withdraw(*a);
  clip->setTabEnabled(false);
  setChildIndex(clip, numChildren() - 1);
  MyVar::HitClip = true;
  a->selected = true;
  rt::Handle<rt::MovieClip> target = a->clip;
  zoomTimer_ = runtime().setTimeout(
      kZoomDelayMs,
      [this, target] {
        // Cleared first, since a nonzero id makes zoomArea ignore taps.
        zoomTimer_ = 0;
        if (Ads* root = Ads::of(*this)) root->sound.playSound(sounds::kZoomIn);
        tween_fun();
        setFun();
        if (rt::MovieClip* c = target.get()) c->gotoAndStop(2);
      },
      handle());
}

void ZoomContainer::showArrows(bool roomArrows) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  if (roomArrows) {
    root->showRoomArrows();
  } else {
    showIf(root->childByName("Right_btn"), false);
    showIf(root->childByName("Left_btn"), false);
    showIf(root->childByName("Up_btn"), false);
  }
}

ZoomWrapper* ZoomContainer::ownWrapper() const { return enclosingZoomWrapper(*this); }

ZoomWrapper* ZoomContainer::outerWrapper() const {
  ZoomWrapper* own = ownWrapper();
  return own ? enclosingZoomWrapper(*own) : nullptr;
}

// Leaves one back button showing along the nesting, the innermost: an outer zoom hides the room
// arrows, an inner one hides the back button of the wrapper around it.
void ZoomContainer::tween_fun() {
  if (row_.level == ZoomLevel::Outer) {
    showArrows(false);
  } else if (ZoomWrapper* outer = outerWrapper()) {
    showIf(outer->backButton(), false);
  }
  if (ZoomWrapper* own = ownWrapper()) showIf(own->backButton(), true);
}

// Runs when the delay ends, so a zoom cancelled before then never reaches the stored index.
void ZoomContainer::setFun() {
  for (const Area& a : areas_)
    if (a.selected) zoomIndex() = a.number;
}

void ZoomContainer::endFun() {
  // A zoom still waiting on its delay is cancelled, or it would open after this close.
  if (zoomTimer_) {
    runtime().clearTimeout(zoomTimer_);
    zoomTimer_ = 0;
  }
  ZoomWrapper* own = ownWrapper();
  if (row_.level == ZoomLevel::Outer) {
    showIf(own ? own->backButton() : nullptr, false);
    showArrows(true);
  } else {
    if (ZoomWrapper* outer = outerWrapper()) showIf(outer->backButton(), true);
    showIf(own ? own->backButton() : nullptr, false);
  }
  for (Area& a : areas_) {
    a.selected = false;
    rt::MovieClip* clip = a.clip.get();
    if (!clip) continue;
    // The child count may have shrunk since the position was recorded, so it is capped at the last
    // valid one.
    setChildIndex(clip, std::min(a.index, numChildren() - 1));
    clip->gotoAndStop(1);
  }
  zoomIndex() = 0;
  MyVar::HitClip = false;
  if (row_.lightArea && MyVar::flag(row_.lightWhen))
    if (Area* a = area(row_.lightArea))
      if (rt::MovieClip* clip = a->clip.get()) showIf(clip->childByName(row_.light), true);
  // Must follow the reset of the index: with it still set, clipFuns1 would reopen the zoom instead
  // of offering the areas.
  clipFuns1();
}

}  // namespace game
