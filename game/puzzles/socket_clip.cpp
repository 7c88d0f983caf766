/*
 * Wires the socket to its row's frame and the pick-ups to the next, where stop() holds a clip that
 * arrives playing.
 */
#include "game/puzzles/socket_clip.h"

#include "game/hotspots/pick_up_setup.h"

namespace game {

SocketClip::SocketClip(rt::Runtime& runtime, const rt::Symbol& symbol, const SocketRow& row)
    : HotspotClip(runtime, symbol), socket_(*this, row) {
  addFrameScript(row.frame, [this] { socket_.build(); });
  addFrameScript(kNextFrame, [this] {
    stop();
    setUpPickUps(*this, kNextFrame);
  });
}

}  // namespace game
