// The green stone: the diamond (63) goes in at `w2` once the clue note has
// been read, a tap on its glow (`w3`) releases the green (65).
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol288_834 : public HotspotClip {
 public:
  Symbol288_834(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol288_834";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
