/*
 * Installs one frame-1 script; it calls no stop(), so the timeline may keep running.
 */
#include "game/ui/presentation/decoration.h"

namespace game {

qwDS::qwDS(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

}  // namespace game
