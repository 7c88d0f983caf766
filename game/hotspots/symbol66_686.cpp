#include "game/hotspots/symbol66_686.h"

#include "game/state/my_var.h"

namespace game {

Symbol66_686::Symbol66_686(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::cloth_hit) return gotoAndStop("a3");
    armUse("w2", 67, MyVar::cloth_hit, [this] { gotoAndPlay(2); });
  });
  addFrameScript(57, [this] { inputOn(); });
  // Tested on every entry: once the valve is in, each visit replays the clouding.
  addFrameScript(58, [this] {
    stop();
    if (!MyVar::vall_hit) return;
    MyVar::reach = true;
    gotoAndPlay("a4");
  });
  addFrameScript(59, [this] { inputOff(); });
  addFrameScript(76, [this] { inputOn(); });
  addFrameScript(77, [this] { stop(); });
}

}  // namespace game
