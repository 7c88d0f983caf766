/*
 * Takes item 50 at `w2`, then a tap at `cc`, then offers a pick-up on frame 11. The first step
 * handles its own flag and item inside the callback, while the second hands its flag to armTap.
 * Later visits use both flags to skip ahead; the final tap on `cc1` changes the look alone.
 */
#include "game/hotspots/symbol61_655.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol61_655::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 50, .sets = {"lord_hit"}, .consumes = {50}},
      {.kind = K::Tap, .clip = kSymbol, .target = "cc", .frame = 2, .needs = {"lord_hit"}, .sets = {"click1"},
       .words = "step.crate_lid"},
  };
  return rows;
}

Symbol61_655::Symbol61_655(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& lord = steps()[0];
    if (progress::hitFlag(lord)) return gotoAndStop(2);
    // The captured reference outlives this script because the row lives in the static table of
    // steps(); a reference to a local copy would dangle by the time of the tap.
    arm(lord.target, [this, &lord = lord] {
      // A miss returns before the flag is set or the item consumed, so the step can still be done.
      if (!holding(lord.item)) return refuseHeld();
      progress::hitFlag(lord) = true;
      consume();
      gotoAndPlay(2);  // the lid springs at once: no animation, input stays on
    });
  });
  addFrameScript(2, [this] {
    stop();
    const progress::Step& lid = steps()[1];
    if (progress::hitFlag(lid)) return gotoAndStop("a3");
    armTap(lid.target, progress::hitFlag(lid), [this] {
      inputOff();
      gotoAndPlay(3);
    });
  });
  addFrameScript(10, [this] { inputOn(); });
  addFrameScript(11, [this] {
    stop();
    setUpPickUps(*this, 11);  // the gear; once taken the clip goes on to "a6"
  });
  addFrameScript(12, [this] {
    stop();
    arm("cc1", [this] { gotoAndStop("a5"); });  // not remembered: every visit shows "a6"
  });
  addFrameScript(13, [this] { stop(); });
}

}  // namespace game
