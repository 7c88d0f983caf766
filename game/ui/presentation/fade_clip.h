// waedsads_82: the screen-change fade. It rests, transparent to taps, on
// frame 1 until a holder plays it from frame 2; then it locks input, changes
// the screen under the black (instructions after the title's new game, the
// first room after the instructions) and unlocks input before it ends.
// A holder must keep it on screen until frame 10, or input stays off.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class waedsads_82 : public rt::MovieClip {
 public:
  static constexpr int kLockFrame = 2;
  static constexpr int kChangeFrame = 5;
  static constexpr int kUnlockFrame = 10;
  static constexpr int kEndFrame = 11;

  waedsads_82(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "waedsads_82"; }

 private:
  void changeScreen();
};

}  // namespace game
