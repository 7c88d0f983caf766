#include "game/hotspots/symbol162_223.h"

#include "game/inventory/combination_hooks.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

Symbol162_223::Symbol162_223(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::click10) {
      gotoAndStop(2);
      return;
    }
    arm("w2", [this] {
      MyVar::click10 = true;
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::greenpot_hit) {
      gotoAndStop("a3");
      return;
    }
    arm("w3", [this] {
      if (!holding(66) || !MyVar::hint4) return;
      MyVar::greenpot_hit = true;
      consume();
      inputOff();
      if (Ads* r = root()) combine(*r, Hook::hintfun);  // the clue note has served its purpose
      gotoAndPlay(2);  // already on frame 2: it plays on
    });
  });
  addFrameScript(79, [this] { inputOn(); });
  addFrameScript(80, [this] { stop(); });
}

}  // namespace game
