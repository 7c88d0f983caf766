// The flower bed: the axe lies on it; the shovel digs at `w2`, and the skull
// comes up. The dig plays on from frame 2, where `w2` was armed.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol45_126 : public HotspotClip {
 public:
  Symbol45_126(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol45_126";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
