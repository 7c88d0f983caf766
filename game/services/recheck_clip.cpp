/*
 * Stops on its first frame and, when the root is an Ads, runs the connectivity check.
 */
#include "game/services/recheck_clip.h"

#include "game/shell/ads.h"

namespace game {

Symbol6copy9_503::Symbol6copy9_503(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (Ads* root = Ads::of(*this)) root->connectivity.isConnectionOn();
  });
}

}  // namespace game
