// morebg_7_35: the rating panel of the final screen. Its `rateBtn` goes to the
// ratings page; `yes`, `no` and `rateBtn` each play a press animation on
// pointer-down (the scale drops by kPress at once and springs back over
// kSpringMs with a back ease-out). `yes` and `no` do nothing else.
#pragma once

#include <map>
#include <string>

#include "runtime/movie_clip.h"

namespace game {

class morebg_7_35 : public rt::MovieClip {
 public:
  static constexpr double kPress = 0.3, kSpringMs = 200;

  morebg_7_35(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  struct Scale {
    double x = 1, y = 1;
  };
  void frame1();
  void press(rt::PointerEvent& e);

  std::map<const rt::DisplayObject*, Scale> rest_;  // each button's recorded scale
};

}  // namespace game
