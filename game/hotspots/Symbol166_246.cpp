/*
 * Plays a two-tap sequence over three frames, with the step table supplying both the targets to
 * arm and the flags to set. Each frame script first looks at its step's flag and skips ahead if it
 * is set, otherwise it arms the target. With both flags set, a new clip therefore runs from frame
 * 1 through 2 to rest on 3.
 */
#include "game/hotspots/Symbol166_246.h"

#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol166_246::steps() {
  using K = progress::Kind;
  // Static, because the click handlers keep references to these rows after the frame script has
  // returned.
  static const std::vector<progress::Step> rows = {
      {.kind = K::Tap, .clip = kSymbol, .target = "w2", .sets = {"click12"}, .words = "step.fuse_box"},
      {.kind = K::Tap, .clip = kSymbol, .target = "cc", .needs = {"click12"}, .sets = {"click13"},
       .words = "step.main_switch"},
  };
  return rows;
}

Symbol166_246::Symbol166_246(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { closed(); });
  addFrameScript(kOpenFrame, [this] { open(); });
  addFrameScript(kSwitchedFrame, [this] { stop(); });
}

void Symbol166_246::closed() {
  stop();
  const progress::Step& door = steps()[0];
  if (progress::hitFlag(door)) {
    gotoAndStop(kOpenFrame);
    return;
  }
  arm(door.target, [this, &door = door] {
    progress::hitFlag(door) = true;
    gotoAndPlay(kOpenFrame);
  });
}

// `cc` is armed here and not on frame 1, which is how the `needs` of the second row is kept: this
// class reaches frame 2 once `click12` is set.
void Symbol166_246::open() {
  stop();
  const progress::Step& mainSwitch = steps()[1];
  if (progress::hitFlag(mainSwitch)) {
    gotoAndStop(kSwitchedFrame);
    return;
  }
  arm(mainSwitch.target, [this, &mainSwitch = mainSwitch] {
    progress::hitFlag(mainSwitch) = true;
    gotoAndPlay(kSwitchedFrame);
  });
}

}  // namespace game
