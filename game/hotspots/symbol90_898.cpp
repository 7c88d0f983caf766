#include "game/hotspots/symbol90_898.h"

#include "game/state/my_var.h"

namespace game {

Symbol90_898::Symbol90_898(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::click4) {
      gotoAndStop(2);
      return;
    }
    arm("cc", [this] {
      MyVar::click4 = true;
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] {
    stop();
    if (MyVar::torch_hit) {
      gotoAndStop("a3");
      return;
    }
    arm("w3", [this] {
      if (!holding(77)) return;
      MyVar::torch_hit = true;
      consume();
      inputOff();
      gotoAndPlay(3);
    });
  });
  addFrameScript(14, [this] { inputOn(); });
  addFrameScript(15, [this] { stop(); });
}

}  // namespace game
