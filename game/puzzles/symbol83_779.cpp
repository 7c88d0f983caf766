/*
 * Takes item 3 on `w2` to play an opening, then hands frame 36 to socket_ and offers a pick-up at
 * frame 37.
 */
#include "game/puzzles/symbol83_779.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {
namespace {
constexpr int kStick = 3;
}

Symbol83_779::Symbol83_779(rt::Runtime& runtime, const rt::Symbol& symbol)
    : HotspotClip(runtime, symbol), socket_(*this, *socketRow("Symbol83_779")) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::stick_hit) {
      gotoAndStop("a3");
      // Without this return `w2` would be armed again after the jump to the open socket.
      return;
    }
    armUse("w2", kStick, MyVar::stick_hit, [this] { gotoAndPlay(2); });
  });
  addFrameScript(kInputOnFrame, [this] { inputOn(); });
  addFrameScript(kSocketFrame, [this] { socket_.build(); });
  addFrameScript(kRewardFrame, [this] {
    stop();
    setUpPickUps(*this, kRewardFrame);
  });
}

}  // namespace game
