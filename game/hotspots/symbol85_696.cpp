#include "game/hotspots/symbol85_696.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

Symbol85_696::Symbol85_696(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::water_hit && MyVar::hole_hit) return gotoAndStop(2);
    show("water", MyVar::water_hit);
    show("hole", MyVar::hole_hit);
    arm("w2", [this] { fitted(); });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::click2) return gotoAndStop("a3");
    armTap("cc", MyVar::click2, [this] {
      inputOff();
      gotoAndPlay(3);
    });
  });
  addFrameScript(23, [this] { inputOn(); });
  addFrameScript(24, [this] {
    stop();
    if (MyVar::waters_hit) return gotoAndStop("a5");
    armUse("w3", 4, MyVar::waters_hit, [this] { gotoAndPlay("a4"); });
  });
  addFrameScript(42, [this] { inputOn(); });
  addFrameScript(43, [this] {
    stop();
    setUpPickUps(*this, 43);  // the mug; once taken the clip goes on to "a6"
  });
  addFrameScript(44, [this] { stop(); });
}

// The handle and the plug, in either order; no animation.
void Symbol85_696::fitted() {
  if (holding(34)) {
    MyVar::water_hit = true;
    consume();
    show("water", true);
  } else if (holding(13)) {
    MyVar::hole_hit = true;
    consume();
    show("hole", true);
  } else {
    return refuseHeld();
  }
  if (MyVar::water_hit && MyVar::hole_hit) gotoAndStop(2);
}

}  // namespace game
