/*
 * Stops the clip on frame 1 when its row says so, then offers that frame's untaken pick-ups.
 */
#include "game/hotspots/pick_up_clip.h"

#include "game/hotspots/pick_up_setup.h"

namespace game {

PickUpClip::PickUpClip(rt::Runtime& runtime, const rt::Symbol& symbol, const PickUpClipRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] {
    if (row_.stops) stop();
    setUpPickUps(*this, 1);
  });
}

}  // namespace game
