// The scene clips that only offer objects from their first frame (a stick on
// the flower bed, the jars on the shelf, the notes on the desk). They differ
// only in their name and whether frame 1 stops, so they are one class and a
// table (pick_up_classes.cpp); the objects themselves are rows of the pick-up
// table (pick_up_setup.cpp).
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

struct PickUpClipRow {
  const char* symbol;
  bool stops = true;  // the desk's one-frame clip is the one that does not stop
};

class PickUpClip : public HotspotClip {
 public:
  PickUpClip(rt::Runtime& runtime, const rt::Symbol& symbol, const PickUpClipRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  PickUpClipRow row_;
};

}  // namespace game
