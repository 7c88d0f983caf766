// The hint panel `panel1`: frame 1 shows no page, frames 2 to 41 are the hint
// pages. It never plays on by itself: each frame is a state that only the
// hint buttons and the back button change. Code never shows, hides or moves it.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class HintPanel : public rt::MovieClip {
 public:
  HintPanel(rt::Runtime& runtime, const rt::Symbol& symbol);
};

}  // namespace game
