// The socket clips whose socket is all of their first frame: the skull
// board, and the token box's and the round door's sockets in front of their
// boards. Frame 1 is the socket; frame 2, once it is complete, stops there
// and offers what it gives (the skulls) or holds the board that follows.
#pragma once

#include "game/hotspots/hotspot_clip.h"
#include "game/puzzles/socket.h"

namespace game {

class SocketClip : public HotspotClip {
 public:
  static constexpr int kNextFrame = 2;

  SocketClip(rt::Runtime& runtime, const rt::Symbol& symbol, const SocketRow& row);
  const char* className() const override { return socket_.row().symbol; }

 private:
  Socket socket_;
};

}  // namespace game
