/*
 * Two flags choose the resting place: neither holds frame 1, `click4` alone holds frame 2, and
 * both lead through frame 2 to "a3".
 */
#include "game/hotspots/symbol90_898.h"

#include "game/state/my_var.h"

namespace game {

Symbol90_898::Symbol90_898(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::click4) return gotoAndStop(2);
    armTap("cc", MyVar::click4, [this] { gotoAndPlay(2); });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::torch_hit) return gotoAndStop("a3");
    armUse("w3", 77, MyVar::torch_hit, [this] { gotoAndPlay(3); });
  });
  // Input returns one frame before the final stop.
  addFrameScript(14, [this] { inputOn(); });
  addFrameScript(15, [this] { stop(); });
}

}  // namespace game
