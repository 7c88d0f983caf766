// The crate in the machine corner: the crowbar (50) prises it at `w2`, a tap
// lifts the lid (`cc`), the gear (72) lies inside; the empty crate's `cc1`
// only tips it over, and nothing remembers that.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol61_655 : public HotspotClip {
 public:
  Symbol61_655(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol61_655";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
