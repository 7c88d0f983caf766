/*
 * Runs a cabinet that opens with an item and then becomes a socket. Frame 1 either skips to "a3",
 * when the stick step is already done, or waits for the item and plays on from frame 2. The later
 * frame scripts turn input on, build the socket and set up the reward's pick-ups.
 */
#include "game/puzzles/symbol83_779.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {
const std::vector<progress::Step>& Symbol83_779::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      // The stick props the cabinet open; its slots are the socket's own rows.
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 3, .sets = {"stick_hit"}, .consumes = {3}},
  };
  return rows;
}

Symbol83_779::Symbol83_779(rt::Runtime& runtime, const rt::Symbol& symbol)
    : HotspotClip(runtime, symbol), socket_(*this, *socketRow("Symbol83_779")) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& stick = steps()[0];
    if (progress::hitFlag(stick)) {
      gotoAndStop("a3");
      return;
    }
    // Reached only while the flag is unset, because the branch above returns.
    armUse(stick.target, stick.item, progress::hitFlag(stick), [this] { gotoAndPlay(2); });
  });
  addFrameScript(kInputOnFrame, [this] { inputOn(); });
  addFrameScript(kSocketFrame, [this] { socket_.build(); });
  addFrameScript(kRewardFrame, [this] {
    stop();
    setUpPickUps(*this, kRewardFrame);
  });
}

}  // namespace game
