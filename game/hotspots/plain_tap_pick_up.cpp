/*
 * Keeps the object out of reach until the tap flag is set, then rests on the open frame and offers
 * its pick-ups there.
 */
#include "game/hotspots/plain_tap_pick_up.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

PlainTapPickUp::PlainTapPickUp(rt::Runtime& runtime, const rt::Symbol& symbol, const PlainTapRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { closed(); });
  addFrameScript(kOpenFrame, [this] { opened(); });
}

void PlainTapPickUp::closed() {
  stop();
  if (!MyVar::flag(row_.tapFlag)) {
    arm("w2", [this] { tapped(); });
    return;
  }
  if (row_.openLabel)
    gotoAndStop(row_.openLabel);
  else
    gotoAndStop(kOpenFrame);
}

void PlainTapPickUp::tapped() {
  // Set before the clip moves, so a later visit to frame 1 goes straight to the open frame.
  MyVar::setFlag(row_.tapFlag, true);
  gotoAndPlay(kOpenFrame);
}

void PlainTapPickUp::opened() {
  stop();
  setUpPickUps(*this, kOpenFrame);
}

}  // namespace game
