/*
 * Builds the whole lock from frame scripts, the last two placed by the table row: with unlockFrame
 * 28, input returns at 28 and the clip stops at 29.
 */
#include "game/ui/presentation/input_lock_animation.h"

#include "game/shell/ads.h"

namespace game {

InputLockAnimation::InputLockAnimation(rt::Runtime& runtime, const rt::Symbol& symbol, const InputLockRow& row)
    : MovieClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kLockFrame, [this] {
    if (Ads* root = Ads::of(*this)) root->DisabledFunc();
  });
  addFrameScript(row.unlockFrame, [this] {
    if (Ads* root = Ads::of(*this)) root->EnabledFunc();
  });
  addFrameScript(row.unlockFrame + 1, [this] { stop(); });
}

}  // namespace game
