/*
 * Runs a two-stage spot: a plain tap on `w2` opens it, then item 66 used on `w3` with `hint4` set
 * plays the clip on to its stop at frame 80.
 */
#include "game/hotspots/symbol162_223.h"

#include "game/inventory/combination_hooks.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

Symbol162_223::Symbol162_223(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    // An earlier tap skips to frame 2, whose script in turn goes to "a3" once `greenpot_hit` is
    // set.
    if (MyVar::click10) return gotoAndStop(2);
    armTap("w2", MyVar::click10, [this] { gotoAndPlay(2); });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::greenpot_hit) return gotoAndStop("a3");
    armUse(
        "w3", 66, MyVar::greenpot_hit,
        [this] {
          if (Ads* r = root()) combine(*r, Hook::hintfun);  // the clue note has served its purpose
          gotoAndPlay(2);                                   // already on frame 2: it plays on
        },
        &MyVar::hint4);
  });
  addFrameScript(79, [this] { inputOn(); });
  addFrameScript(80, [this] { stop(); });
}

}  // namespace game
