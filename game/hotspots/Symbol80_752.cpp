#include "game/hotspots/Symbol80_752.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/shell/zoom_container.h"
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
  // The container sends every area back to frame 1, whose script moves this one on.
  if (auto* container = dynamic_cast<ZoomContainer*>(parent())) container->endFun();
}

void Symbol80_752::open() {
  stop();
  setUpPickUps(*this, kOpenFrame);
}

}  // namespace game
