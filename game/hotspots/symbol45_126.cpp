#include "game/hotspots/symbol45_126.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol45_126::Symbol45_126(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    setUpPickUps(*this, 1);  // the axe; once taken the clip holds on frame 2
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::shavel_hit) {
      gotoAndStop("a3");
      return;
    }
    arm("w2", [this] {
      if (!holding(52)) return;
      MyVar::shavel_hit = true;
      consume();
      inputOff();
      gotoAndPlay(2);  // already on frame 2: it plays on
    });
  });
  addFrameScript(40, [this] { inputOn(); });
  addFrameScript(41, [this] {
    stop();
    setUpPickUps(*this, 41);
  });
}

}  // namespace game
