/*
 * Waits for a tap on frame 1 and for item 77 on frame 2, then plays from frame 3 to a final stop
 * on frame 15. Each finished step is skipped on entry by its saved flag, so with both set the clip
 * ends at "a3".
 */
#include "game/hotspots/symbol90_898.h"

#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol90_898::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Tap, .clip = kSymbol, .target = "cc", .sets = {"click4"}, .words = "step.bracket"},
      {.kind = K::Use, .clip = kSymbol, .target = "w3", .item = 77, .frame = 2, .needs = {"click4"},
       .sets = {"torch_hit"}, .consumes = {77}},
  };
  return rows;
}

Symbol90_898::Symbol90_898(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& bracket = steps()[0];
    if (progress::hitFlag(bracket)) return gotoAndStop(2);
    armTap(bracket.target, progress::hitFlag(bracket), [this] { gotoAndPlay(2); });
  });
  addFrameScript(2, [this] {
    stop();
    const progress::Step& torch = steps()[1];
    // The return matters: without it the script would go on to arm `w3` for a step already done.
    if (progress::hitFlag(torch)) return gotoAndStop("a3");
    // `click4` isn't tested here, as frame 1 leads to this one only through the bracket step.
    armUse(torch.target, torch.item, progress::hitFlag(torch), [this] { gotoAndPlay(3); });
  });
  addFrameScript(14, [this] { inputOn(); });
  addFrameScript(15, [this] { stop(); });
}

}  // namespace game
