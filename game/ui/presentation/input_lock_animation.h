// The input-locking animations: a holder plays one from frame 2; the whole
// game ignores taps from frame 2 until the animation's unlock frame, and the
// clip stops on the frame after it. The clips differ only in length, so they
// are one class and a table (presentation_classes.cpp).
#pragma once

#include "runtime/movie_clip.h"

namespace game {

struct InputLockRow {
  const char* symbol;
  int unlockFrame;  // input back on; the clip stops on the next frame
};

class InputLockAnimation : public rt::MovieClip {
 public:
  static constexpr int kLockFrame = 2;

  InputLockAnimation(rt::Runtime& runtime, const rt::Symbol& symbol, const InputLockRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  InputLockRow row_;
};

}  // namespace game
