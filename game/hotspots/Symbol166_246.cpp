/*
 * Carries a three-frame clip forward on two saved flags. Each of the first two scripts either
 * jumps on when its flag is set or arms a tap that sets it. With both set, a new clip goes 1, 2,
 * 3.
 */
#include "game/hotspots/Symbol166_246.h"

#include "game/state/my_var.h"

namespace game {

Symbol166_246::Symbol166_246(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { closed(); });
  addFrameScript(kOpenFrame, [this] { open(); });
  addFrameScript(kSwitchedFrame, [this] { stop(); });
}

void Symbol166_246::closed() {
  stop();
  if (MyVar::click12) {
    gotoAndStop(kOpenFrame);
    return;
  }
  arm("w2", [this] {
    MyVar::click12 = true;
    gotoAndPlay(kOpenFrame);
  });
}

void Symbol166_246::open() {
  stop();
  if (MyVar::click13) {
    gotoAndStop(kSwitchedFrame);
    return;
  }
  arm("cc", [this] {
    MyVar::click13 = true;
    gotoAndPlay(kSwitchedFrame);
  });
}

}  // namespace game
