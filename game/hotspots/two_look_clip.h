// The state clips with two looks: frame 1 as the room starts, frame 2 once
// one flag is set (candles lit, a plate fallen, a shelf emptied). The second
// look may be a clue that marks itself seen, or an open door with a passage
// that keeps the zoom index. One class and a table (state_clip_classes.cpp).
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

struct TwoLookRow {
  const char* symbol;
  const char* flag;
  const char* clue = nullptr;       // set when the second look is shown
  const char* passageTo = nullptr;  // `mm` on the second look sends the root clip here
};

class TwoLookClip : public HotspotClip {
 public:
  TwoLookClip(rt::Runtime& runtime, const rt::Symbol& symbol, const TwoLookRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  void secondLook();

  TwoLookRow row_;
};

}  // namespace game
