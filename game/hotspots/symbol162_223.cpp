/*
 * Waits for a tap on frame 1 and for item 66 on frame 2, then plays out to frame 80. Targets,
 * items and flags come from steps(), and each resting frame tests its own flag before arming, so a
 * revisit lands where the player left off.
 */
#include "game/hotspots/symbol162_223.h"

#include "game/inventory/combination_hooks.h"
#include "game/progress/clip_steps.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol162_223::steps() {
  using K = progress::Kind;
  // The frame scripts read these rows by index, 0 for the tap and 1 for the use, so their order
  // matters.
  static const std::vector<progress::Step> rows = {
      {.kind = K::Tap, .clip = kSymbol, .target = "w2", .sets = {"click10"}, .words = "step.basin_lid"},
      {.kind = K::Use, .clip = kSymbol, .target = "w3", .item = 66, .frame = 2, .needs = {"click10", "hint4"},
       .sets = {"greenpot_hit"}, .consumes = {66}, .drops = {79}},
  };
  return rows;
}

Symbol162_223::Symbol162_223(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& lid = steps()[0];
    if (progress::hitFlag(lid)) return gotoAndStop(2);
    armTap(lid.target, progress::hitFlag(lid), [this] { gotoAndPlay(2); });
  });
  addFrameScript(2, [this] {
    stop();
    const progress::Step& pot = steps()[1];
    if (progress::hitFlag(pot)) return gotoAndStop("a3");
    // The row's needs aren't read here, so `hint4` is passed separately; the two have to agree.
    armUse(
        pot.target, pot.item, progress::hitFlag(pot),
        [this] {
          if (Ads* r = root()) combine(*r, Hook::hintfun);  // the clue note has served its purpose
          gotoAndPlay(2);                                   // already on frame 2: it plays on
        },
        &MyVar::hint4);
  });
  addFrameScript(79, [this] { inputOn(); });
  addFrameScript(80, [this] { stop(); });
}

}  // namespace game
