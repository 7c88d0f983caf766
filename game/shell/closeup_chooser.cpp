/*
 * Switches one clip between a frame with two choices and a frame for each. MyVar's flags are read
 * whenever frame 1's script runs, so a choice finished in its sub-close-up is passed over on
 * return.
 */
#include "game/shell/closeup_chooser.h"

#include "game/shell/zoom_wrapper.h"
#include "game/state/my_var.h"

namespace game {

Symbol93_879::Symbol93_879(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { subCloseUp(); });
  addFrameScript(3, [this] { subCloseUp(); });
}

void Symbol93_879::frame1() {
  stop();
  showZoomBackButton(*this, true);
  auto offer = [this](const char* name, bool gone, int frame) {
    auto* choice = child<rt::Container>(name);
    if (!choice) return;
    if (rt::DisplayObject* cue = choice->childByName("cue")) cue->setVisible(!gone);
    if (gone) return;
    choice->setButtonMode(true);
    // The handler reaches the chooser through a handle and checks it, so a tap that comes after
    // the clip is gone does nothing.
    choice->addEventListener(rt::EventType::Click, {this, name}, [self = handle<Symbol93_879>(), frame](rt::PointerEvent&) {
      if (Symbol93_879* c = self.get()) c->open(frame);
    });
  };
  offer("d1", MyVar::rip, 2);
  offer("d2", MyVar::liquid_hit, 3);
  if (rt::DisplayObject* ss = childByName("ss")) ss->setVisible(MyVar::silver_hit);
}

void Symbol93_879::open(int frame) {
  // The button belongs to the enclosing wrapper, not to this clip, so the frame change alone would
  // leave it on screen.
  showZoomBackButton(*this, false);
  gotoAndStop(frame);
}

void Symbol93_879::subCloseUp() {
  if (rt::DisplayObject* back = childByName("Down_btn")) {
    back->setButtonMode(true);
    back->addEventListener(rt::EventType::Click, {this, "Down_btn"}, [self = handle<Symbol93_879>()](rt::PointerEvent&) {
      if (Symbol93_879* c = self.get()) c->gotoAndStop(1);
    });
  }
}

}  // namespace game
