// Symbol6copy9_503: the connectivity recheck clip. Placed by the art on the
// title and every room frame, it stops on its first frame and checks the
// network each time that frame is shown.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol6copy9_503 : public rt::MovieClip {
 public:
  Symbol6copy9_503(rt::Runtime& runtime, const rt::Symbol& symbol);
};

}  // namespace game
