// The dark niche: a tap opens the bracket (`cc`), the torch (77) goes in at
// `w3` and its beam shows 3 1 4 5.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol90_898 : public HotspotClip {
 public:
  Symbol90_898(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol90_898";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
