/*
 * Frames 1, 10 and 64 are the resting points. The first two jump ahead when their step is already
 * done, so a new clip finds its place from the flags alone.
 */
#include "game/hotspots/symbol288_834.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol288_834::Symbol288_834(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::green_hit) return gotoAndStop("a3");
    armUse("w2", 63, MyVar::green_hit, [this] { gotoAndPlay(2); }, &MyVar::hint4);
  });
  addFrameScript(9, [this] { inputOn(); });
  addFrameScript(10, [this] {
    stop();
    if (MyVar::click6) return gotoAndStop("a5");
    armTap("w3", MyVar::click6, [this] {
      // Nothing on this frame turns input back on; frame 63 does, once the play gets there.
      inputOff();
      gotoAndPlay("a4");
    });
  });
  addFrameScript(63, [this] { inputOn(); });
  addFrameScript(64, [this] {
    stop();
    setUpPickUps(*this, 64);
  });
}

}  // namespace game
