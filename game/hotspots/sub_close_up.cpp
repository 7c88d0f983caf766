/*
 * Moves a clip between outer look, close-up and solved look by hooking one method to each key
 * frame, with flag and child names taken from the row. These methods read the solved flag but
 * don't set it. The zoom back button is hidden when `w2` is tapped and shown again on either way
 * out, by `Down_btn` or by frame 3.
 */
#include "game/hotspots/sub_close_up.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

SubCloseUp::SubCloseUp(rt::Runtime& runtime, const rt::Symbol& symbol, const SubCloseUpRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { outer(); });
  addFrameScript(kCloseUpFrame, [this] { closeUp(); });
  addFrameScript(kOpeningFrame, [this] { opening(); });
  addFrameScript(kInputOnFrame, [this] { inputOn(); });
  addFrameScript(kSolvedLabel, [this] { solved(); });
}

void SubCloseUp::outer() {
  stop();
  if (MyVar::flag(row_.solvedFlag)) {
    gotoAndStop(kSolvedLabel);
    return;
  }
  // A row may fill fewer than two mirrors: an unused entry keeps its null child and is skipped.
  for (const FlagMirror& m : row_.placed)
    if (m.child) show(m.child, MyVar::flag(m.flag));
  arm("w2", [this] {
    if (Ads* r = root()) r->sound.playSound(sounds::kZoomIn);
    showZoomBack(false);
    gotoAndPlay(kCloseUpFrame);
  });
}

void SubCloseUp::closeUp() {
  stop();
  arm("Down_btn", [this] {
    if (Ads* r = root()) r->sound.playSound(sounds::kZoomOut);
    showZoomBack(true);
    gotoAndStop(1);
  });
}

// There is no stop() here, so the clip plays on; a row that locks input relies on reaching frame 7
// to get it back.
void SubCloseUp::opening() {
  if (row_.locksOnFrame3) inputOff();
  showZoomBack(true);
}

void SubCloseUp::solved() {
  stop();
  setUpPickUps(*this, kSolvedFrame);
}

void SubCloseUp::showZoomBack(bool on) {
  if (rt::DisplayObject* back = zoomBackButton(kWrapperLevels)) back->setVisible(on);
}

}  // namespace game
