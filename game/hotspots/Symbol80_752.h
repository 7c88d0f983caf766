// The screwed panel of the machine corner, an area of an inner zoom
// container, with the drag puzzle on its zoomed view. Once the puzzle is
// solved (`done1`) the area returns from its zoom by itself and shows the
// panel off, with the knife and the three yellow tokens to take.
//  - frame 1: the small look; `m1` shows the panel unscrewed (`screwdriver_hit`);
//  - frame 2: the zoomed view with the drag puzzle, which sends it to frame 3;
//  - frame 3: the container returns from the zoom; its frame 1 moves on to 4;
//  - frame 4: the small look, opened, offering its four objects.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol80_752 : public HotspotClip {
 public:
  static constexpr int kSolvedFrame = 3, kOpenFrame = 4;

  Symbol80_752(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol80_752"; }

 private:
  void smallLook();
  void solved();
  void open();
};

}  // namespace game
