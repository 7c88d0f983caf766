#include "game/hotspots/symbol92_858.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol92_858::Symbol92_858(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::mug_hit) return gotoAndStop("a3");
    armUse("w2", 45, MyVar::mug_hit, [this] { gotoAndPlay(2); });
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(38, [this] { inputOn(); });
  addFrameScript(39, [this] {
    stop();
    setUpPickUps(*this, 39);  // the offering; once taken the clip goes on to "a4"
  });
  addFrameScript(40, [this] {
    stop();
    if (MyVar::click8) return gotoAndStop("a5");
    // "a5" is the last frame: the wrap to frame 1 chains back to it.
    armTap("w3", MyVar::click8, [this] { gotoAndPlay("a5"); });
  });
}

}  // namespace game
