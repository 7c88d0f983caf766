/*
 * Waits on frame 1 for one tap, kept in `click15`, then rests on frame 5, where open() refreshes
 * the container above and four children from saved flags.
 */
#include "game/hotspots/symbol329_768.h"

#include "game/progress/clip_steps.h"
#include "game/shell/zoom_container.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol329_768::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Tap, .clip = kSymbol, .target = "w2", .sets = {"click15"},
       .words = "step.gear_cover"},
  };
  return rows;
}

Symbol329_768::Symbol329_768(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& cover = steps()[0];
    if (progress::hitFlag(cover)) {
      gotoAndStop("a3");
      return;
    }
    armTap(cover.target, progress::hitFlag(cover), [this] { gotoAndPlay(2); });
  });
  addFrameScript(kOpenFrame, [this] { open(); });
}

void Symbol329_768::open() {
  stop();
  // If no zoom container lies two levels up, the cast gives null and this step is skipped.
  if (auto* zoom = dynamic_cast<ZoomContainer*>(ancestor(kContainerLevels))) zoom->clipFuns1();
  for (int k = 1; k <= 4; ++k) {
    // For k = 2 this ties child `d2` to flag `wheel2_hit`; both names depend on the same number.
    const std::string n = std::to_string(k);
    show("d" + n, MyVar::flag("wheel" + n + "_hit"));
  }
}

}  // namespace game
