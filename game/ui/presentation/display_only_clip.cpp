/*
 * Installs the frame scripts: input goes off at frame 1, and frames 1, 2, 3 and 5 hold.
 */
#include "game/ui/presentation/display_only_clip.h"

namespace game {

Symbol70copy6_30::Symbol70copy6_30(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
    stop();
  });
  for (int frame : {2, 3, 5}) addFrameScript(frame, [this] { stop(); });
}

}  // namespace game
