// The idol: its key (47) turns in `w2` and the first head comes out, the key
// back with it; turned again in `w3`, the second head. A tap with anything
// else gets the idol's answer, `mm1`. Both turns play on from the frame where
// their target was armed.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol63copy_725 : public HotspotClip {
 public:
  Symbol63copy_725(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol63copy_725";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  void wrongTap();
};

}  // namespace game
