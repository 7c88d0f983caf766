// The iron gate of the Workshop, an area with six looks. Its room look steps
// on as the player works at it: the bowl filled (`mug_hit`, frame 3), the
// lever pulled (`click8`, frame 4), the chain weighed down (`chain_hit`,
// frame 5), the way out taken (`val1_hit`, frame 6). Each look needs the
// ones before. Frame 2 is the zoomed view before the gate; frame 6 is also
// the zoomed view beyond it once the chain is down.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol32_854 : public HotspotClip {
 public:
  static constexpr int kBeyondFrame = 6;

  Symbol32_854(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol32_854"; }

 private:
  // Stops (where the look does) and moves on to `next` once `flag` is set.
  void step(bool stops, bool flag, int next);
};

}  // namespace game
