/*
 * The clip rests on frames 1, 19 and 20; a step whose flag is already set is passed over by a jump
 * to the next label.
 */
#include "game/hotspots/symbol46_137.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol46_137::Symbol46_137(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::sweet_hit) return gotoAndStop("a3");
    armUse("w2", 57, MyVar::sweet_hit, [this] { gotoAndPlay(2); });
  });
  // Input comes back one frame before the stop, so the lid can be tapped as soon as the clip
  // rests.
  addFrameScript(18, [this] { inputOn(); });
  addFrameScript(19, [this] {
    stop();
    if (MyVar::click16) return gotoAndStop("a5");
    armTap("w3", MyVar::click16, [this] { gotoAndPlay("a5"); });  // the lid is up at once; input stays on
  });
  addFrameScript(20, [this] {
    stop();
    setUpPickUps(*this, 20);
  });
}

}  // namespace game
