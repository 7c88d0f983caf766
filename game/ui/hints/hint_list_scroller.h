// Symbol407copy2_262: the hint list. Its child `content` is the strip of hint
// buttons, moved in steps of kStep between 0 and kLowest by the two arrows:
//  - `Up_Arr` (pointer-down) moves the strip up, to the hints further down
//    the list; `Down_Arr` (click) moves it back down;
//  - the bounds are tested where the strip stands when an arrow is pressed,
//    so an arrow at its bound does nothing; the arrows are never hidden;
//  - a step deselects the inventory (prev) and holds all input for its
//    tween, so no second step or tap can start before it has ended.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol407copy2_262 : public rt::MovieClip {
 public:
  static constexpr double kStep = 390, kLowest = -1560, kStepMs = 500;

  Symbol407copy2_262(rt::Runtime& runtime, const rt::Symbol& symbol);

  void upStep(rt::PointerEvent&);
  void downStep(rt::PointerEvent&);

 private:
  void hookArrows();
  void step(double by);
};

}  // namespace game
