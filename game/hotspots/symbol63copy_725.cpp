/*
 * Takes item 47 twice, at `w2` on frame 1 and at `w3` on frame 17, with a pick-up after each turn
 * on frames 16 and 34. Each turn has its own flag, so the same item can drive two separate steps.
 * Both handlers send a miss to wrongTap(), which saves and consumes nothing.
 */
#include "game/hotspots/symbol63copy_725.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol63copy_725::steps() {
  using K = progress::Kind;
  // Both rows consume 47, so the second turn needs the item back in hand; hence its `head1_taken`.
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 47, .sets = {"eduki1_hit"}, .consumes = {47}},
      {.kind = K::Use, .clip = kSymbol, .target = "w3", .item = 47, .frame = 17, .needs = {"head1_taken"},
       .sets = {"eduki2_hit"}, .consumes = {47}},
  };
  return rows;
}

Symbol63copy_725::Symbol63copy_725(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    // wrongTap() makes `mm1` visible and doesn't hide it afterwards, so each waiting frame starts
    // by hiding it.
    show("mm1", false);
    const progress::Step& first = steps()[0];
    if (progress::hitFlag(first)) return gotoAndStop("a3");
    arm(first.target, [this, &first = first] {
      if (!holding(first.item)) return wrongTap();
      progress::hitFlag(first) = true;
      // With the item consumed, a repeated tap would count as a miss; disarming the target and
      // turning input off keep that out of the animation.
      disarm(first.target);
      consume();
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(15, [this] { inputOn(); });
  addFrameScript(16, [this] {
    stop();
    setUpPickUps(*this, 16);  // the first head; once taken the clip goes on to "a4"
  });
  addFrameScript(17, [this] {
    stop();
    show("mm1", false);
    const progress::Step& second = steps()[1];
    if (progress::hitFlag(second)) return gotoAndStop("a5");
    arm(second.target, [this, &second = second] {
      if (!holding(second.item)) return wrongTap();
      disarm(second.target);
      progress::hitFlag(second) = true;
      consume();
      inputOff();
      gotoAndPlay("a4");  // already on "a4": it plays on
    });
  });
  addFrameScript(33, [this] { inputOn(); });
  addFrameScript(34, [this] {
    stop();
    setUpPickUps(*this, 34);
  });
}

void Symbol63copy_725::wrongTap() {
  // An empty-handed tap gets the `mm1` answer alone; the refusal sound is added when some item is
  // held.
  if (holdingAny())
    if (Ads* r = root()) refusalSound(*r, Refusal::WrongItem);
  if (rt::MovieClip* answer = part("mm1")) {
    answer->setVisible(true);
    // Each miss starts the answer from frame 2 again, even if it is still playing.
    answer->gotoAndPlay(2);
  }
}

}  // namespace game
