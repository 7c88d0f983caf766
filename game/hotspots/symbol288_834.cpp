#include "game/hotspots/symbol288_834.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol288_834::Symbol288_834(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::green_hit) {
      gotoAndStop("a3");
      return;
    }
    arm("w2", [this] {
      if (!holding(63) || !MyVar::hint4) return;
      MyVar::green_hit = true;
      consume();
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(9, [this] { inputOn(); });
  addFrameScript(10, [this] {
    stop();
    if (MyVar::click6) {
      gotoAndStop("a5");
      return;
    }
    arm("w3", [this] {
      MyVar::click6 = true;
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
