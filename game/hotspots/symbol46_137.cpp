/*
 * Takes item 57 on frame 1, then a tap on frame 19, and offers a pick-up on frame 20. Progress is
 * read from `sweet_hit` and `click16` on entry, so a later visit skips whichever steps are done.
 * The scripts and the table share the step data, but frame numbers appear in both and have to
 * match.
 */
#include "game/hotspots/symbol46_137.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol46_137::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 57, .sets = {"sweet_hit"}, .consumes = {57}},
      {.kind = K::Tap, .clip = kSymbol, .target = "w3", .frame = 19, .needs = {"sweet_hit"}, .sets = {"click16"},
       .words = "step.box_lid"},
  };
  return rows;
}

Symbol46_137::Symbol46_137(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& sweet = steps()[0];
    if (progress::hitFlag(sweet)) return gotoAndStop("a3");
    armUse(sweet.target, sweet.item, progress::hitFlag(sweet), [this] { gotoAndPlay(2); });
  });
  addFrameScript(18, [this] { inputOn(); });
  addFrameScript(19, [this] {
    stop();
    // `sweet_hit` isn't tested again: frame 1 doesn't pass the clip on without the first step.
    const progress::Step& lid = steps()[1];
    if (progress::hitFlag(lid)) return gotoAndStop("a5");
    armTap(lid.target, progress::hitFlag(lid), [this] { gotoAndPlay("a5"); });  // the lid is up at once; input stays on
  });
  addFrameScript(20, [this] {
    stop();
    setUpPickUps(*this, 20);
  });
}

}  // namespace game
