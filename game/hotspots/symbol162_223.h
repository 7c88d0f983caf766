// The basin in the Gallery cabinet: a plain tap lifts its lid (`w2`), then the
// green flask (66) goes in at `w3` once the clue note has been read; the clue
// note leaves the bar with it. The pour plays on from frame 2, where `w3` was armed.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol162_223 : public HotspotClip {
 public:
  Symbol162_223(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol162_223";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
};

}  // namespace game
