// Symbol3copy2_471: the back button of a hint page, itself the tappable
// control. A click deselects the inventory (prev) and returns the hint panel
// `panel1` to its empty frame 1.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol3copy2_471 : public rt::MovieClip {
 public:
  Symbol3copy2_471(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void onClick(rt::PointerEvent&);
};

}  // namespace game
