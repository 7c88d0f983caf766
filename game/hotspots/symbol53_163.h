// The exit panel: a tap on it (`w2`) opens its close-up, where the piece socket
// and its lock wait; solved, the panel opens and the valve handle (68) fits
// in `w3`. While the close-up is open the zoom back button three levels up is
// hidden and the close-up's own `Down_btn` leads back.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol53_163 : public HotspotClip {
 public:
  Symbol53_163(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol53_163";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
