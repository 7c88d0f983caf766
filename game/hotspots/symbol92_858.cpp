/*
 * Takes item 45 on frame 1, offers a pick-up on frame 39 and waits for a tap on frame 40. The
 * flags `mug_hit` and `click8` let later visits jump over finished steps. Input is turned off and
 * on again by frame scripts, so the animation itself carries the lock.
 */
#include "game/hotspots/symbol92_858.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol92_858::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 45, .sets = {"mug_hit"}, .consumes = {45}},
      {.kind = K::Tap, .clip = kSymbol, .target = "w3", .frame = 40, .needs = {"kari_taken"}, .sets = {"click8"},
       .words = "step.lever"},
  };
  return rows;
}

Symbol92_858::Symbol92_858(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& mug = steps()[0];
    if (progress::hitFlag(mug)) return gotoAndStop("a3");
    armUse(mug.target, mug.item, progress::hitFlag(mug), [this] { gotoAndPlay(2); });
  });
  // The lock belongs to the played animation: the direct jump to "a3" on a later visit doesn't
  // play through this frame. Frame 38 lifts it.
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(38, [this] { inputOn(); });
  addFrameScript(39, [this] {
    stop();
    setUpPickUps(*this, 39);  // the offering; once taken the clip goes on to "a4"
  });
  addFrameScript(40, [this] {
    stop();
    // The row needs `kari_taken`, but this script doesn't test it; it relies on frame 39 holding
    // the clip until the pick-up is taken.
    const progress::Step& lever = steps()[1];
    if (progress::hitFlag(lever)) return gotoAndStop("a5");
    // "a5" is the last frame: the wrap to frame 1 chains back to it.
    armTap(lever.target, progress::hitFlag(lever), [this] { gotoAndPlay("a5"); });
  });
}

}  // namespace game
