// sytrhujcopy3_927: the menu panel's close control. Hand cursor from its
// first frame; a click slides the panel `menubg` away (SoundSettings::menuTween).
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class sytrhujcopy3_927 : public rt::MovieClip {
 public:
  sytrhujcopy3_927(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void onClick(rt::PointerEvent&);
};

}  // namespace game
