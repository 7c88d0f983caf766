/*
 * With `click15` set, frame 1 jumps straight to the open look; otherwise the tap plays up to it,
 * and `open` then redraws the gears from their flags.
 */
#include "game/hotspots/symbol329_768.h"

#include "game/shell/zoom_container.h"
#include "game/state/my_var.h"

namespace game {

Symbol329_768::Symbol329_768(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::click15) {
      gotoAndStop("a3");
      return;
    }
    armTap("w2", MyVar::click15, [this] { gotoAndPlay(2); });
  });
  addFrameScript(kOpenFrame, [this] { open(); });
}

void Symbol329_768::open() {
  stop();
  // The cast gives null for an ancestor of another type, and the gears are then still shown.
  if (auto* zoom = dynamic_cast<ZoomContainer*>(ancestor(kContainerLevels))) zoom->clipFuns1();
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    show("d" + n, MyVar::flag("wheel" + n + "_hit"));
  }
}

}  // namespace game
