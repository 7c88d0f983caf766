// The flower bed: the axe lies on it; the shovel digs at `w2`, and the skull
// comes up. The dig plays on from frame 2, where `w2` was armed.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol45_126 : public HotspotClip {
 public:
  Symbol45_126(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol45_126"; }
};

}  // namespace game
