// The hand cabinet in the zoomed view of the Study's m6. Closed (1) it takes
// the stick (item 3) in `w2` and plays its opening, input off until frame
// 35; open (36, "a3") it is the eight-hand socket `w3`, which takes nothing
// before both notes were read (`hint1`, `hint2`); with every hand in place
// (37, "a5") a compartment offers the crowbar.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"
#include "game/puzzles/socket.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol83_779 : public HotspotClip {
 public:
  static constexpr int kInputOnFrame = 35, kSocketFrame = 36, kRewardFrame = 37;

  Symbol83_779(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol83_779";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  Socket socket_;
};

}  // namespace game
