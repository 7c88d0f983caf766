// The green stone: the diamond (63) goes in at `w2` once the clue note has
// been read, a tap on its glow (`w3`) releases the green (65).
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol288_834 : public HotspotClip {
 public:
  Symbol288_834(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol288_834"; }
};

}  // namespace game
