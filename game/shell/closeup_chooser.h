// Symbol93_879, the close-up chooser on the Workshop's side table: frame 1
// offers two sub-close-ups, the picture (`d1`, frame 2) until `rip` is set
// and the basin (`d2`, frame 3) until `liquid_hit` is set. A sub-close-up
// hides the zoom back button while it is open and returns with its own
// `Down_btn`, whose frame 1 shows the zoom back button again.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol93_879 : public rt::MovieClip {
 public:
  Symbol93_879(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol93_879"; }

 private:
  void frame1();
  void subCloseUp();
  void open(int frame);
};

}  // namespace game
