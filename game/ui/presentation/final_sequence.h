// The final sequence clip: it holds the valve handle (item 68) beyond the iron
// gate, and once the handle has been used on the exit panel it plays the
// escape into the snowy night and hands over to the final score screen.
//  - frame 1: `val` offered or hidden from its taken flag; with the handle
//    used, the sequence starts once (input off for its length);
//  - frame 2: the clocks stop, the bar and the arrows are unhooked, and the
//    game writes no further save; the zoom back button three levels up goes,
//    and the room controls (clock, help, settings, bar) fade out;
//  - frame 97 turns input on, frame 98 goes to the final score screen.
// A game saved by an older build after the sequence had started reopens here;
// it goes on to the final score screen instead of leaving the player in a
// finished house.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Ads;

class Symbol185_872 : public rt::MovieClip {
 public:
  static constexpr int kStartFrame = 2, kInputOnFrame = 97, kEndFrame = 98;

  Symbol185_872(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol185_872"; }

 private:
  void frame1();
  void setUpHandle();
  void takeHandle(rt::PointerEvent&);
  void start();
  void fadeHud(Ads& root);
};

}  // namespace game
