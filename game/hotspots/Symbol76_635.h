// The open way behind the round door, inside its zoomed view: it rests on
// frame 1 until the door's clip sends it to frame 2, where the passage `mm`
// leads to the Shrine with nothing zoomed.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol76_635 : public HotspotClip {
 public:
  static constexpr const char* kLeadsTo = "f4";

  Symbol76_635(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol76_635"; }
};

}  // namespace game
