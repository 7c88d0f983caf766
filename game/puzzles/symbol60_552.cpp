/*
 * Opens a cabinet once each of three latches has been tapped, or at once when `allclick` is
 * already set.
 */
#include "game/puzzles/symbol60_552.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {
namespace {
std::string latchName(int n) { return "d" + std::to_string(n); }
}  // namespace

Symbol60_552::Symbol60_552(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    count_ = 0;
    stop();
    setUpPickUps(*this, 1);
    if (MyVar::allclick) {
      gotoAndStop(kOpenFrame);
      return;
    }
    for (int n = 1; n <= kLatches; ++n) arm(latchName(n), [this, n] { latch(n); });
  });
}

void Symbol60_552::latch(int n) {
  rt::MovieClip* part = this->part(latchName(n));
  // An opened latch has left frame 1, so tapping it again adds nothing and count_ reaches 3 only
  // through three different latches.
  if (!part || part->currentFrame() != 1) return;
  part->gotoAndStop(2);
  if (++count_ < kLatches) return;
  MyVar::allclick = true;
  gotoAndStop(kOpenedFrame);
}

}  // namespace game
