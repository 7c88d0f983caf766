// sdfdsfds_213, the close-up panel's timeline: frame 1 (shut) stops it, and
// each clue frame marks its clue as seen the moment it is shown.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class sdfdsfds_213 : public rt::MovieClip {
 public:
  sdfdsfds_213(rt::Runtime& runtime, const rt::Symbol& symbol);
};

}  // namespace game
