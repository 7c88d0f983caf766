// The cabinet in the Workshop's m2: three latches `d1`..`d3` that each open
// with one tap, in any order. The third sets `allclick` (one of the two
// flags its lock Symbol142_847 needs) and the door stands open (3); a later
// visit finds it open (2). An unfinished cabinet starts over closed: only the
// end state is kept. The opener (21) behind the door is offered from frame 1.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol60_552 : public HotspotClip {
 public:
  static constexpr int kLatches = 3, kOpenFrame = 2, kOpenedFrame = 3;

  Symbol60_552(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol60_552";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  void latch(int n);

  int count_ = 0;  // latches opened in this build
};

}  // namespace game
