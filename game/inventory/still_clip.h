// Clips of the bar that stand still until the code moves them: slot anchors,
// the caption clip. Their frames are states, not an animation.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class StillClip : public rt::MovieClip {
 public:
  StillClip(rt::Runtime& runtime, const rt::Symbol& symbol);
};

// An icon `md<id>` or the flying picture `called`: a still clip that carries
// the id of the item it stands for (set by inventrys and by a tap).
class ItemClip : public StillClip {
 public:
  using StillClip::StillClip;
  int id = 0;
};

}  // namespace game
