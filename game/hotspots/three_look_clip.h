// The zoom areas with three looks: frame 1 the room look, frame 2 the zoomed
// view, frame 3 the look once the player has changed the place. Frame 1 picks
// the look from one flag; the zoomed view may be a clue that marks itself
// seen; the changed look may hold display copies of objects taken in the
// zoomed view, and the boarded door a fourth look with a passage. One class
// and a table (state_clip_classes.cpp).
#pragma once

#include <array>

#include "game/hotspots/hotspot_clip.h"

namespace game {

// A picture of an item that is taken elsewhere; hidden once its flag is set.
struct DisplayCopy {
  const char* child = nullptr;
  const char* takenFlag = nullptr;
};

struct ThreeLookRow {
  const char* symbol;
  bool firstLookStops;                 // otherwise the zoom container holds it
  const char* changedBy;               // frame 1 goes to frame 3 once set (nullptr: never)
  const char* clueOnZoom;              // the zoomed view sets this clue-seen flag
  bool changedLookStops;
  std::array<DisplayCopy, 2> copies;   // on the changed look
  std::array<const char*, 2> openWhen; // the changed look goes to frame 4 once both are set
  const char* passageTo;               // frame 4: `mm` sends the root clip to this room
};

class ThreeLookClip : public HotspotClip {
 public:
  static constexpr int kZoomedFrame = 2, kChangedFrame = 3, kOpenFrame = 4;

  ThreeLookClip(rt::Runtime& runtime, const rt::Symbol& symbol, const ThreeLookRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  void firstLook();
  void changedLook();
  void openLook();

  ThreeLookRow row_;
};

}  // namespace game
