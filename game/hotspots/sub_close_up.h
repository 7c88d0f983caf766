// The clips in a zoomed view that open a close-up of their own over a
// puzzle and hand over a pick-up once it is solved: the strongbox and the
// token box. They differ only in constants, so they are one class and a
// table (state_clip_classes.cpp).
//  - frame 1: the solved flag sends the clip to "a3"; otherwise the pieces
//    already placed are mirrored and plain `w2` opens the close-up;
//  - frame 2: the close-up, its own back button `Down_btn`; the zoom back
//    button is hidden while it is open;
//  - the puzzle plays the clip from frame 3 when solved: the zoom back
//    button comes back, frame 7 turns input on, "a3" offers the pick-up.
#pragma once

#include <array>

#include "game/hotspots/hotspot_clip.h"

namespace game {

// A child shown exactly when its flag is set.
struct FlagMirror {
  const char* child = nullptr;
  const char* flag = nullptr;
};

struct SubCloseUpRow {
  const char* symbol;
  const char* solvedFlag;
  std::array<FlagMirror, 2> placed;  // pieces already in the puzzle, shown on the outer look
  bool locksOnFrame3;                // the opening animation keeps input off until frame 7
};

class SubCloseUp : public HotspotClip {
 public:
  static constexpr int kCloseUpFrame = 2, kOpeningFrame = 3, kInputOnFrame = 7, kSolvedFrame = 8;
  static constexpr const char* kSolvedLabel = "a3";
  // The zoom wrapper lies this many levels up (clip, area, container, wrapper).
  static constexpr int kWrapperLevels = 3;

  SubCloseUp(rt::Runtime& runtime, const rt::Symbol& symbol, const SubCloseUpRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  void outer();
  void closeUp();
  void opening();
  void solved();
  void showZoomBack(bool on);

  SubCloseUpRow row_;
};

}  // namespace game
