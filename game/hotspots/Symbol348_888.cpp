/*
 * Keeps a two-frame clip in step with one saved flag: a tap sets it, and a later build skips to
 * frame 2 without arming.
 */
#include "game/hotspots/Symbol348_888.h"

#include "game/state/my_var.h"

namespace game {

Symbol348_888::Symbol348_888(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::click7) {
      gotoAndStop(kAsideFrame);
      return;
    }
    arm("cc", [this] {
      gotoAndStop(kAsideFrame);
      MyVar::click7 = true;
    });
  });
  addFrameScript(kAsideFrame, [this] { stop(); });
}

}  // namespace game
