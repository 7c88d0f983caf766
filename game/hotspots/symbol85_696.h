// The sink: the tap handle (34) and the plug (13) go in at `w2` in either
// order, a tap turns the water on (`cc`), the bucket (4) dips at `w3`, and
// the mug (45) was lying at the bottom.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol85_696 : public HotspotClip {
 public:
  Symbol85_696(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol85_696";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  void fitted();
};

}  // namespace game
