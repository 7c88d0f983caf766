/*
 * Stops the clip at frame 1, leaving later frames to gotoAndStop.
 */
#include "game/inventory/still_clip.h"

namespace game {

StillClip::StillClip(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { stop(); });
}

}  // namespace game
