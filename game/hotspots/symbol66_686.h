// The misted mirror: the wet towel (67) wipes it at `w2` and shows 6 9; once
// the valve handle has been used on the exit panel, the glass clouds over
// again on every visit.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol66_686 : public HotspotClip {
 public:
  Symbol66_686(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol66_686"; }
};

}  // namespace game
