/*
 * Takes item 63 on frame 1 and a tap on frame 10, then offers a pick-up on frame 64. Both waiting
 * frames test their saved flag first and jump past a finished step. The table in steps() supplies
 * target, item and flag, while the jumps between frames are written in the scripts.
 */
#include "game/hotspots/symbol288_834.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol288_834::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 63, .needs = {"hint4"}, .sets = {"green_hit"},
       .consumes = {63}},
      {.kind = K::Tap, .clip = kSymbol, .target = "w3", .frame = 10, .needs = {"green_hit"}, .sets = {"click6"},
       .words = "step.green_glow"},
  };
  return rows;
}

Symbol288_834::Symbol288_834(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& stone = steps()[0];
    if (progress::hitFlag(stone)) return gotoAndStop("a3");
    // `hint4` stands both in the row's needs and here, as this script doesn't read needs.
    armUse(stone.target, stone.item, progress::hitFlag(stone), [this] { gotoAndPlay(2); }, &MyVar::hint4);
  });
  addFrameScript(9, [this] { inputOn(); });
  addFrameScript(10, [this] {
    stop();
    const progress::Step& glow = steps()[1];
    if (progress::hitFlag(glow)) return gotoAndStop("a5");
    armTap(glow.target, progress::hitFlag(glow), [this] {
      // Input stays off until the script on frame 63 turns it on, so the animation has to run
      // through that frame.
      inputOff();
      gotoAndPlay("a4");
    });
  });
  addFrameScript(63, [this] { inputOn(); });
  addFrameScript(64, [this] {
    stop();
    setUpPickUps(*this, 64);
  });
}

}  // namespace game
