// qwDS: decorative overlays (light shafts, cobwebs, dust, glints). They
// switch their own input off at their first frame, so taps reach whatever
// lies beneath; they may loop an animation of their own. Every decoration
// symbol of the art is bound to this class (presentation_classes.cpp).
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class qwDS : public rt::MovieClip {
 public:
  qwDS(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "qwDS"; }
};

}  // namespace game
