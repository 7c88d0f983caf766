// The bowl at the iron gate: the mug (45) fills it at `w2`, the offering (54)
// rises, and the lever (`w3`) shows the chain. After the lever the clip runs
// on into its last frame and wraps; frame 1 chains back to "a5".
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol92_858 : public HotspotClip {
 public:
  Symbol92_858(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol92_858";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
