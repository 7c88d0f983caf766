/*
 * Scrolls the strip by tweening its y, one fixed step per arrow press. Frame 1 hooks the arrows, a
 * press checks the bound and calls step, and the end of the tween gives input back and hooks
 * again.
 */
#include "game/ui/hints/hint_list_scroller.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {

Symbol407copy2_262::Symbol407copy2_262(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    hookArrows();
  });
}

// At y = 0 both arrows are hooked; at -1560 only the down arrow qualifies, but listeners added
// earlier stay, so upStep and downStep test the bound again.
void Symbol407copy2_262::hookArrows() {
  rt::DisplayObject* content = childByName("content");
  if (!content) return;
  // Hooking again after a step adds nothing: the same listener is not added twice.
  if (content->y() > kLowest)
    if (rt::DisplayObject* up = childByName("Up_Arr")) {
      up->setTabEnabled(false);
      up->setButtonMode(true);
      up->on(rt::EventType::PointerDown, this, &Symbol407copy2_262::upStep);
    }
  if (content->y() <= 0)
    if (rt::DisplayObject* down = childByName("Down_Arr")) {
      down->setTabEnabled(false);
      down->setButtonMode(true);
      down->on(rt::EventType::Click, this, &Symbol407copy2_262::downStep);
    }
}

void Symbol407copy2_262::upStep(rt::PointerEvent&) {
  rt::DisplayObject* content = childByName("content");
  // From 0 the stops are -390, -780, -1170 and -1560, where this test ends the travel.
  if (content && content->y() > kLowest) step(-kStep);
}

void Symbol407copy2_262::downStep(rt::PointerEvent&) {
  rt::DisplayObject* content = childByName("content");
  if (content && content->y() < 0) step(kStep);
}

void Symbol407copy2_262::step(double by) {
  Ads* root = Ads::of(*this);
  rt::DisplayObject* content = childByName("content");
  // Leaves before input is disabled, since without a tween nothing here would enable it again.
  if (!root || !content) return;
  root->inventory.prev();
  root->DisabledFunc();
  rt::TweenTo to;
  // The target is relative to the current y, so a step begun in mid-tween, say at -100, would end
  // off the stops at -490; holding input prevents that.
  to.y = content->y() + by;
  // The tween's end is dropped with the strip; the list's own end is this clip's.
  runtime().tweens().start(*content, to, kStepMs, rt::Ease::QuadOut,
                           [root, self = handle<Symbol407copy2_262>()] {
                             root->EnabledFunc();
                             // The list may be gone by now, so it is reached through a handle,
                             // while input is enabled either way.
                             if (Symbol407copy2_262* list = self.get()) list->hookArrows();
                           });
}

}  // namespace game
