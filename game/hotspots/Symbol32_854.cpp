/*
 * Finds the clip's resting frame by chaining jumps, one flag per frame script. With `mug_hit` and
 * `click8` set but `chain_hit` clear, frame 1 leads to 3, then 4, where it rests.
 */
#include "game/hotspots/Symbol32_854.h"

#include "game/state/my_var.h"

namespace game {

Symbol32_854::Symbol32_854(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { step(true, MyVar::mug_hit, 3); });
  addFrameScript(2, [this] { step(false, MyVar::chain_hit, kBeyondFrame); });
  addFrameScript(3, [this] { step(true, MyVar::click8, 4); });
  addFrameScript(4, [this] { step(true, MyVar::chain_hit, 5); });
  // No stop is needed here when frame 4 leads in, because gotoAndStop has already halted the clip.
  addFrameScript(5, [this] { step(false, MyVar::val1_hit, kBeyondFrame); });
}

void Symbol32_854::step(bool stops, bool flag, int next) {
  if (stops) stop();
  if (flag) gotoAndStop(next);
}

}  // namespace game
