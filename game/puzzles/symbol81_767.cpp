/*
 * Moves the clip between its small, socket, hand-back and solved frames, leaving the placing of
 * items to socket_.
 */
#include "game/puzzles/symbol81_767.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/state/my_var.h"

namespace game {

// socketRow() gives nullptr for an unknown symbol, so the table must hold this name.
Symbol81_767::Symbol81_767(rt::Runtime& runtime, const rt::Symbol& symbol)
    : HotspotClip(runtime, symbol), socket_(*this, *socketRow("Symbol81_767")) {
  addFrameScript(kSmallLook, [this] {
    stop();
    if (MyVar::wheel_hit) gotoAndStop(kSolvedLook);
  });
  addFrameScript(kSocketFrame, [this] { socket_.build(); });
  addFrameScript(kHandBackFrame, [this] {
    stop();
    handBack();
  });
  addFrameScript(kSolvedLook, [this] {
    stop();
    setUpPickUps(*this, kSolvedLook);
  });
}

}  // namespace game
