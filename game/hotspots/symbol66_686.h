// The misted mirror: the wet towel (67) wipes it at `w2` and shows 6 9; once
// the valve handle has been used on the exit panel, the glass clouds over
// again on every visit.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol66_686 : public HotspotClip {
 public:
  Symbol66_686(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol66_686";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
