// Symbol2copy18_500: the walkthrough offer `watch_vid`. It stops on its first
// frame; its yes button `vid_Btn` and no button `vidNo_Btn` set their flag and
// hand the answer to the root's playVideo. The hint list lies in it too.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol2copy18_500 : public rt::MovieClip {
 public:
  Symbol2copy18_500(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void frame1();
  void yes(rt::PointerEvent&);
  void no(rt::PointerEvent&);
};

}  // namespace game
