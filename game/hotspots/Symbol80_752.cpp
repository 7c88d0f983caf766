/*
 * Takes an area out of its zoom once its puzzle is solved. Frame 3 hands control to the parent
 * container, and frame 1 then jumps to 4 only if `done1` is set, so the flag must be set by then.
 */
#include "game/hotspots/Symbol80_752.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol80_752::Symbol80_752(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { smallLook(); });
  addFrameScript(kSolvedFrame, [this] { solved(); });
  addFrameScript(kOpenFrame, [this] { open(); });
}

void Symbol80_752::smallLook() {
  stop();
  if (MyVar::done1) {
    gotoAndStop(kOpenFrame);
    return;
  }
  show("m1", MyVar::screwdriver_hit);
}

void Symbol80_752::solved() {
  stop();
  handBack();  // frame 1's script then moves this area on
}

void Symbol80_752::open() {
  stop();
  setUpPickUps(*this, kOpenFrame);
}

}  // namespace game
