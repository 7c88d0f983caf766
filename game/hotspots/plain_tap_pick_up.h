// A scene clip that shows its object only once the player has tapped a plain
// target `w2` (a lid, a cork, a lantern door): the tap sets a one-time tap
// flag and moves the clip to frame 2, where the object is offered. Nothing is
// consumed and input stays on. One class and a table (pick_up_classes.cpp).
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

struct PlainTapRow {
  const char* symbol;
  const char* tapFlag;
  const char* openLabel;  // the label that marks frame 2, or nullptr to go by number
};

class PlainTapPickUp : public HotspotClip {
 public:
  static constexpr int kOpenFrame = 2;

  PlainTapPickUp(rt::Runtime& runtime, const rt::Symbol& symbol, const PlainTapRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  void closed();
  void opened();
  void tapped();

  PlainTapRow row_;
};

}  // namespace game
