// The picture on the side table's close-up: plain `cc` swings it aside
// (`click7`) and shows the numbers behind it, which the safe's four-wheel
// lock waits for.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol348_888 : public HotspotClip {
 public:
  static constexpr int kAsideFrame = 2;

  Symbol348_888(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol348_888"; }
};

}  // namespace game
