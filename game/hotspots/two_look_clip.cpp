/*
 * One flag moves the clip from frame 1 to frame 2, where the row may mark a clue, arm a passage or
 * do both.
 */
#include "game/hotspots/two_look_clip.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

TwoLookClip::TwoLookClip(rt::Runtime& runtime, const rt::Symbol& symbol, const TwoLookRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::flag(row_.flag)) gotoAndStop(2);
  });
  // Without either, frame 2 needs no script: `gotoAndStop` already holds it.
  if (row.clue || row.passageTo) addFrameScript(2, [this] { secondLook(); });
}

void TwoLookClip::secondLook() {
  stop();
  if (row_.clue) MyVar::setFlag(row_.clue, true);
  if (row_.passageTo)
    arm("mm", [this] {
      if (Ads* r = root()) r->goRoom(row_.passageTo);
    });
}

}  // namespace game
