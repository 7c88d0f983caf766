#include "game/hotspots/symbol61_655.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol61_655::Symbol61_655(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::lord_hit) return gotoAndStop(2);
    arm("w2", [this] {
      if (!holding(50)) return refuseHeld();
      MyVar::lord_hit = true;
      consume();
      gotoAndPlay(2);  // the lid springs at once: no animation, input stays on
    });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::click1) return gotoAndStop("a3");
    armTap("cc", MyVar::click1, [this] {
      inputOff();
      gotoAndPlay(3);
    });
  });
  addFrameScript(10, [this] { inputOn(); });
  addFrameScript(11, [this] {
    stop();
    setUpPickUps(*this, 11);  // the gear; once taken the clip goes on to "a6"
  });
  addFrameScript(12, [this] {
    stop();
    arm("cc1", [this] { gotoAndStop("a5"); });  // not remembered: every visit shows "a6"
  });
  addFrameScript(13, [this] { stop(); });
}

}  // namespace game
