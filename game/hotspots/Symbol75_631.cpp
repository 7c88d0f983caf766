/*
 * Switches a clip between an outer look and a close-up, hiding the zoom's back button while the
 * close-up shows its own.
 */
#include "game/hotspots/Symbol75_631.h"

#include "game/state/my_var.h"

namespace game {

Symbol75_631::Symbol75_631(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(kOuterFrame, [this] { outer(); });
  addFrameScript(kCloseUpFrame, [this] { closeUp(); });
}

void Symbol75_631::outer() {
  stop();
  if (MyVar::swap) {
    show("m", false);
    if (rt::MovieClip* way = part("ss")) way->gotoAndStop(2);
  } else {
    arm("w2", [this] {
      showZoomBack(false);
      gotoAndPlay(kCloseUpFrame);
    });
  }
  // Shown on every entry, because a jump here from outside the clip bypasses the `Down_btn`
  // handler.
  showZoomBack(true);
}

void Symbol75_631::closeUp() {
  stop();
  arm("Down_btn", [this] {
    showZoomBack(true);
    gotoAndStop(kOuterFrame);
  });
}

void Symbol75_631::showZoomBack(bool on) {
  if (rt::DisplayObject* back = zoomBackButton(kWrapperLevels)) back->setVisible(on);
}

}  // namespace game
