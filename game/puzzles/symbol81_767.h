// The gear socket, area m2 of the machine's inner place Symbol327_748: its
// small look (1) holds the cover, which the zoom container waits for
// (`click15`); zoomed (2) it is the socket for the four gears, open once the
// letter was read (`click13`); complete, it hands back (3) through the zoom
// container's endFun, and its solved small look (4) offers `clue2`.
#pragma once

#include "game/hotspots/hotspot_clip.h"
#include "game/puzzles/socket.h"

namespace game {

class Symbol81_767 : public HotspotClip {
 public:
  static constexpr int kSmallLook = 1, kSocketFrame = 2, kHandBackFrame = 3, kSolvedLook = 4;

  Symbol81_767(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol81_767"; }

 private:
  Socket socket_;
};

}  // namespace game
