/*
 * Holds on frame 1 for a pick-up, takes item 52 at `w2` on frame 2 and plays on to a second
 * pick-up on frame 41.
 */
#include "game/hotspots/symbol45_126.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol45_126::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 52, .frame = 2, .needs = {"axe_taken"},
       .sets = {"shavel_hit"}, .consumes = {52}},
  };
  return rows;
}

Symbol45_126::Symbol45_126(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    setUpPickUps(*this, 1);  // the axe; once taken the clip holds on frame 2
  });
  addFrameScript(2, [this] {
    stop();
    const progress::Step& dig = steps()[0];
    if (progress::hitFlag(dig)) return gotoAndStop("a3");
    // `axe_taken` from the row isn't tested here; the step relies on frame 1 holding the clip
    // until the axe is gone.
    armUse(dig.target, dig.item, progress::hitFlag(dig), [this] { gotoAndPlay(2); });  // already on frame 2: it plays on
  });
  // Input comes on one frame before the clip stops, ready for the pick-up on frame 41.
  addFrameScript(40, [this] { inputOn(); });
  addFrameScript(41, [this] {
    stop();
    setUpPickUps(*this, 41);
  });
}

}  // namespace game
