// The sweet box: the sweet (57) goes in at `w2`, a tap lifts the lid (`w3`),
// and the stone shape lies inside.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol46_137 : public HotspotClip {
 public:
  Symbol46_137(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol46_137"; }
};

}  // namespace game
