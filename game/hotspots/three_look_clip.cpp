/*
 * Turns one table row into frame scripts, giving a script only to frames the row has a use for;
 * flags then lead the clip from frame 1 to 3 and on to 4.
 */
#include "game/hotspots/three_look_clip.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

ThreeLookClip::ThreeLookClip(rt::Runtime& runtime, const rt::Symbol& symbol, const ThreeLookRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  if (row.firstLookStops || row.changedBy) addFrameScript(1, [this] { firstLook(); });
  // The script runs long after construction, so it reads the copy in `row_` and not the parameter.
  if (row.clueOnZoom) addFrameScript(kZoomedFrame, [this] { MyVar::setFlag(row_.clueOnZoom, true); });
  if (row.changedBy) addFrameScript(kChangedFrame, [this] { changedLook(); });
  if (row.passageTo) addFrameScript(kOpenFrame, [this] { openLook(); });
}

void ThreeLookClip::firstLook() {
  if (row_.firstLookStops) stop();
  if (row_.changedBy && MyVar::flag(row_.changedBy)) gotoAndStop(kChangedFrame);
}

void ThreeLookClip::changedLook() {
  if (row_.changedLookStops) stop();
  for (const DisplayCopy& copy : row_.copies)
    if (copy.child) show(copy.child, !MyVar::flag(copy.takenFlag));
  // Only the first name is tested for null, so a row must give both names or neither.
  if (row_.openWhen[0] && MyVar::flag(row_.openWhen[0]) && MyVar::flag(row_.openWhen[1])) gotoAndStop(kOpenFrame);
}

void ThreeLookClip::openLook() {
  stop();
  arm("mm", [this] {
    if (Ads* r = root()) r->goRoom(row_.passageTo);
  });
}

}  // namespace game
