/*
 * Drives a clip with three tappable latches that can be opened in any order. Frame 1 stops the
 * clip and either jumps to the open frame, when the step's flag is already set, or arms the
 * latches. Each tap reaches latch, and the last one sets the flag that frame 1 reads on a later
 * visit.
 */
#include "game/puzzles/symbol60_552.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {
namespace {
std::string latchName(int n) { return "d" + std::to_string(n); }
}  // namespace

const std::vector<progress::Step>& Symbol60_552::steps() {
  using K = progress::Kind;
  std::vector<std::string> others;  // the latches after the first, tapped in the same visit
  for (int n = 2; n <= kLatches; ++n) others.push_back(latchName(n));
  static const std::vector<progress::Step> rows = {
      {.kind = K::Tap, .clip = kSymbol, .target = latchName(1), .sets = {"allclick"}, .moves = others,
       .words = "step.latches"},
  };
  return rows;
}

Symbol60_552::Symbol60_552(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    count_ = 0;
    stop();
    setUpPickUps(*this, 1);
    if (progress::hitFlag(steps()[0])) {
      gotoAndStop(kOpenFrame);
      return;
    }
    for (int n = 1; n <= kLatches; ++n) arm(latchName(n), [this, n] { latch(n); });
  });
}

void Symbol60_552::latch(int n) {
  rt::MovieClip* part = this->part(latchName(n));
  // An opened latch has left frame 1, so tapping it again is not counted and count_ reaches 3 only
  // through three different latches.
  if (!part || part->currentFrame() != 1) return;
  part->gotoAndStop(2);
  if (++count_ < kLatches) return;
  progress::hitFlag(steps()[0]) = true;
  gotoAndStop(kOpenedFrame);
}

}  // namespace game
