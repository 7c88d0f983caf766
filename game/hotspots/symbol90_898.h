// The dark niche: a tap opens the bracket (`cc`), the torch (77) goes in at
// `w3` and its beam shows 3 1 4 5.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol90_898 : public HotspotClip {
 public:
  Symbol90_898(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol90_898"; }
};

}  // namespace game
