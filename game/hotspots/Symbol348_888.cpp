/*
 * Rests on frame 1 until `cc` is tapped, then on frame 2, with the flag of its one step deciding
 * which look a new clip takes. Frame 2 arms nothing, so this class offers no way back.
 */
#include "game/hotspots/Symbol348_888.h"

#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol348_888::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Look, .clip = kSymbol, .target = "cc", .sets = {"click7"},
       .words = "step.picture"},
  };
  return rows;
}

Symbol348_888::Symbol348_888(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& aside = steps()[0];
    if (progress::hitFlag(aside)) {
      gotoAndStop(kAsideFrame);
      return;
    }
    arm(aside.target, [this, &aside = aside] {
      // The jump may come before the flag because frame 2's script just stops and does not read
      // it; `aside` stays valid since it refers to a static row.
      gotoAndStop(kAsideFrame);
      progress::hitFlag(aside) = true;
    });
  });
  addFrameScript(kAsideFrame, [this] { stop(); });
}

}  // namespace game
