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
    if (MyVar::shavel_hit) return gotoAndStop("a3");
    armUse("w2", 52, MyVar::shavel_hit, [this] { gotoAndPlay(2); });  // already on frame 2: it plays on
  });
  addFrameScript(40, [this] { inputOn(); });
  addFrameScript(41, [this] {
    stop();
    setUpPickUps(*this, 41);
  });
}

}  // namespace game
