// The sweet box: the sweet (57) goes in at `w2`, a tap lifts the lid (`w3`),
// and the stone shape lies inside.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol46_137 : public HotspotClip {
 public:
  Symbol46_137(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol46_137";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
