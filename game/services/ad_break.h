// The ad break: the holder `nMc` and the two animations its "adv" frame may carry.
//  - AdBreakHolder rests on whichever frame it is sent to: its first frame
//    before any break, "adv" during one (the clock sends it there), "ends"
//    after one (the animation sends it there).
//  - Symbol2copy39_34, the long one (132 frames, a grandchild of the holder):
//    starts again from frame 2 every time the break begins, locks input,
//    shows the preloaded interstitial at frame 122 when online, and at 132
//    unlocks input and ends the break.
//  - Symbol69copy5_31, the short one (122 frames, a direct child): at its last
//    frame loads an interstitial to show at once, starts the countdown's
//    timer afresh and ends the break; input is left as it is.
#pragma once

#include "runtime/library.h"
#include "runtime/movie_clip.h"

namespace game {

class AdBreakHolder : public rt::MovieClip {
 public:
  AdBreakHolder(rt::Runtime& runtime, const rt::Symbol& symbol);
  // The holder an animation lies in: its nearest AdBreakHolder ancestor.
  static AdBreakHolder* of(const rt::DisplayObject& animation);
  void endBreak() { gotoAndStop("ends"); }
};

class Symbol2copy39_34 : public rt::MovieClip {
 public:
  static constexpr int kInterstitialFrame = 122, kLastFrame = 132;
  Symbol2copy39_34(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void frame1();
  void frame2();
  void frame122();
  void frame132();
};

class Symbol69copy5_31 : public rt::MovieClip {
 public:
  static constexpr int kLastFrame = 122;
  Symbol69copy5_31(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void frame122();
};

void registerAdBreakClasses(rt::ClassRegistry& registry);

}  // namespace game
