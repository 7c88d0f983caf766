/*
 * Runs a use-item spot from a row of constants: an armed target, an animation, then a resting
 * frame. The hit flag is what lasts, so a clip built later goes straight to rest. Input goes off
 * at the tap and returns on the row's input frame, which the animation must reach.
 */
#include "game/hotspots/single_step_use.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

// `row_` is a reference, so the row must outlive the clip. With `inputOnFrame` 20, input returns
// on 20 and `resting` runs on 21.
SingleStepUse::SingleStepUse(rt::Runtime& runtime, const rt::Symbol& symbol, const SingleStepRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] {
    if (row_.relocksOnFrame2) inputOff();
    hideTakenPickUps(*this, 1);
  });
  addFrameScript(row.inputOnFrame, [this] { inputOn(); });
  addFrameScript(restingFrame(), [this] { resting(); });
}

void SingleStepUse::frame1() {
  stop();
  // Armed before the flag check, so the effect button is set up even when the clip moves on to
  // rest.
  if (row_.effectButton) arm("mm", [this] { playEffect(); });
  if (MyVar::flag(row_.hitFlag)) {
    gotoAndStop(restingFrame());
    return;
  }
  arm(row_.target, [this] { tapped(); });
  setUpPickUps(*this, 1);
}

void SingleStepUse::tapped() {
  if (!holding(row_.item)) return refuseHeld();
  if (row_.precondition && !MyVar::flag(row_.precondition)) return refuse(Refusal::NotYet);
  MyVar::setFlag(row_.hitFlag, true);
  consume();
  inputOff();
  gotoAndPlay(2);
}

void SingleStepUse::resting() {
  stop();
  // True means the clip has already gone to another frame, so `mm` must not be armed from this
  // script.
  if (setUpPickUps(*this, restingFrame())) return;
  if (row_.passage != Passage::None) arm("mm", [this] { leave(); });
}

void SingleStepUse::leave() {
  switch (row_.passage) {
    case Passage::GateBeyond:
      if (auto* gate = dynamic_cast<rt::MovieClip*>(ancestor(2))) gate->gotoAndStop(6);
      break;
    case Passage::ToGallery:
      if (Ads* r = root()) r->goRoom("f2");
      break;
    case Passage::ToStudyUnzoomed:
      MyVar::TopCount = 0;
      if (Ads* r = root()) r->goRoom("f3");
      break;
    case Passage::None:
      break;
  }
}

void SingleStepUse::playEffect() {
  if (rt::MovieClip* holder = part("ss"))
    if (auto* effect = holder->child<rt::MovieClip>("ss1")) effect->gotoAndPlay(2);
}

}  // namespace game
