// The crate in the machine corner: the crowbar (50) prises it at `w2`, a tap
// lifts the lid (`cc`), the gear (72) lies inside; the empty crate's `cc1`
// only tips it over, and nothing remembers that.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol61_655 : public HotspotClip {
 public:
  Symbol61_655(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol61_655"; }
};

}  // namespace game
