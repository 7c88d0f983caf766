/*
 * Rests on frame 1 until two items have been fitted, then goes through a tap on frame 2, item 4 on
 * frame 24 and a pick-up on frame 43. The first two steps share the target `w2`, so fitted() picks
 * the step by the item held. Saved flags carry the progress: a visit halfway through shows the
 * part already in place and waits for the other.
 */
#include "game/hotspots/symbol85_696.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol85_696::steps() {
  using K = progress::Kind;
  // Rows are read by index: fitted() uses 0 and 1, frame 2 uses 2 and frame 24 uses 3.
  static const std::vector<progress::Step> rows = {
      // The handle and the plug go in at `w2` in either order.
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 34, .sets = {"water_hit"}, .consumes = {34}},
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 13, .sets = {"hole_hit"}, .consumes = {13}},
      {.kind = K::Tap, .clip = kSymbol, .target = "cc", .frame = 2, .needs = {"water_hit", "hole_hit"},
       .sets = {"click2"}, .words = "step.tap"},
      {.kind = K::Use, .clip = kSymbol, .target = "w3", .item = 4, .frame = 24, .needs = {"click2"},
       .sets = {"waters_hit"}, .consumes = {4}},
  };
  return rows;
}

Symbol85_696::Symbol85_696(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    // With `water_hit` set and `hole_hit` clear, the clip stays here, shows `water`, hides `hole`
    // and arms `w2` for the missing part.
    if (MyVar::water_hit && MyVar::hole_hit) return gotoAndStop(2);
    show("water", MyVar::water_hit);
    show("hole", MyVar::hole_hit);
    arm("w2", [this] { fitted(); });
  });
  addFrameScript(2, [this] {
    stop();
    const progress::Step& tap = steps()[2];
    if (progress::hitFlag(tap)) return gotoAndStop("a3");
    armTap(tap.target, progress::hitFlag(tap), [this] {
      // Input is off while the animation runs and comes back on frame 23, just before the stop on
      // 24.
      inputOff();
      gotoAndPlay(3);
    });
  });
  addFrameScript(23, [this] { inputOn(); });
  addFrameScript(24, [this] {
    stop();
    const progress::Step& water = steps()[3];
    if (progress::hitFlag(water)) return gotoAndStop("a5");
    armUse(water.target, water.item, progress::hitFlag(water), [this] { gotoAndPlay("a4"); });
  });
  addFrameScript(42, [this] { inputOn(); });
  addFrameScript(43, [this] {
    stop();
    setUpPickUps(*this, 43);  // the mug; once taken the clip goes on to "a6"
  });
  addFrameScript(44, [this] { stop(); });
}

// The handle and the plug, in either order; no animation.
void Symbol85_696::fitted() {
  const progress::Step& handle = steps()[0];
  const progress::Step& plug = steps()[1];
  if (holding(handle.item)) {
    progress::hitFlag(handle) = true;
    consume();
    show("water", true);
  } else if (holding(plug.item)) {
    progress::hitFlag(plug) = true;
    consume();
    show("hole", true);
  } else {
    // Nothing has been fitted on this branch, so it leaves before the test for both parts.
    return refuseHeld();
  }
  // If `hole_hit` is already set, using item 34 completes the pair and moves to frame 2; used
  // first, it leaves the clip on frame 1 for item 13.
  if (MyVar::water_hit && MyVar::hole_hit) gotoAndStop(2);
}

}  // namespace game
