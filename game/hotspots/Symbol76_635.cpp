/*
 * Waits on frame 1 until sent to frame 2, which arms the passage; a tap there clears the zoom
 * count before changing room.
 */
#include "game/hotspots/Symbol76_635.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

Symbol76_635::Symbol76_635(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    arm("mm", [this] {
      // The next room is built unzoomed.
      MyVar::TopCount = 0;
      if (Ads* r = root()) r->goRoom(kLeadsTo);
    });
  });
}

}  // namespace game
