// The bowl at the iron gate: the mug (45) fills it at `w2`, the offering (54)
// rises, and the lever (`w3`) shows the chain. After the lever the clip runs
// on into its last frame and wraps; frame 1 chains back to "a5".
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol92_858 : public HotspotClip {
 public:
  Symbol92_858(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol92_858"; }
};

}  // namespace game
