// The single-step use-item spots: one target that takes one item, one
// animation, one resting frame. They differ only in constants, so they are
// one class and a table of rows (use_item_classes.cpp).
//  - frame 1: the hit flag set sends the clip straight to its resting frame;
//    otherwise the target is armed;
//  - the right item (and the precondition, where there is one) sets the hit
//    flag, consumes the item, turns input off and plays from frame 2;
//  - the input-on frame turns input back on; the resting frame ("a3") offers
//    what the spot reveals: pick-ups, or a passage button `mm`.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

enum class Passage {
  None,
  GateBeyond,      // the clip's parent's parent goes to frame 6 and holds
  ToGallery,       // the root clip to "f2", the zoom index as it is
  ToStudyUnzoomed  // TopCount back to 0, then the root clip to "f3"
};

struct SingleStepRow {
  const char* symbol;
  const char* target;
  int item;
  const char* precondition;  // a flag that must be set, or nullptr
  const char* hitFlag;
  int inputOnFrame;  // the resting frame "a3" is the next one
  bool relocksOnFrame2 = false;
  Passage passage = Passage::None;
  bool effectButton = false;  // `mm` plays the effect `ss.ss1` from its frame 2, whatever the state
};

class SingleStepUse : public HotspotClip {
 public:
  SingleStepUse(rt::Runtime& runtime, const rt::Symbol& symbol, const SingleStepRow& row);
  const char* className() const override { return row_.symbol; }
  int restingFrame() const { return row_.inputOnFrame + 1; }

 private:
  void frame1();
  void resting();
  void tapped();
  void playEffect();
  void leave();

  const SingleStepRow& row_;
};

}  // namespace game
