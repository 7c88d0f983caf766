// Symbol70copy6_30: a picture with the instruction text `ins` over it. It
// never takes a tap, so taps fall through to what lies beneath. Its frames
// are still looks; frame 4 runs on into frame 5.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol70copy6_30 : public rt::MovieClip {
 public:
  Symbol70copy6_30(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol70copy6_30"; }
};

}  // namespace game
