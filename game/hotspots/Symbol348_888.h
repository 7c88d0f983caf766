// The picture on the side table's close-up: plain `cc` swings it aside
// (`click7`) and shows the numbers behind it, which the safe's four-wheel
// lock waits for.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol348_888 : public HotspotClip {
 public:
  static constexpr int kAsideFrame = 2;

  Symbol348_888(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol348_888";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
