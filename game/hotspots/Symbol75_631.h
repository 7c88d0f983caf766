// The round door in the Gallery's zoomed view: plain `w2` opens the close-up
// of its ring board; once the board is solved (`swap`) the lock plate `m` is
// gone and the passage `ss` stands open.
//  - frame 1 has no script: the clip plays into frame 2;
//  - frame 2: the outer look, with the zoom back button shown;
//  - frame 3: the close-up with its own back button `Down_btn`; the ring
//    board sends the clip back to frame 2 when solved.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol75_631 : public HotspotClip {
 public:
  static constexpr int kOuterFrame = 2, kCloseUpFrame = 3;
  static constexpr int kWrapperLevels = 3;  // clip, area, container, wrapper

  Symbol75_631(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol75_631"; }

 private:
  void outer();
  void closeUp();
  void showZoomBack(bool on);
};

}  // namespace game
