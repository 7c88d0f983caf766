/*
 * Spreads a screen change over one timeline: Disables() at frame 2, the main timeline's jump at 5,
 * Enables() at 10, stop at 11.
 */
#include "game/ui/presentation/fade_clip.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

waedsads_82::waedsads_82(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
    stop();
  });
  addFrameScript(kLockFrame, [this] {
    if (Ads* root = Ads::of(*this)) root->Disables();
  });
  addFrameScript(kChangeFrame, [this] { changeScreen(); });
  addFrameScript(kUnlockFrame, [this] {
    if (Ads* root = Ads::of(*this)) root->Enables();
  });
  addFrameScript(kEndFrame, [this] { stop(); });
}

// Any bgf other than 1 leads to "main", so the value must be settled before frame 5 runs.
void waedsads_82::changeScreen() {
  // bgf is 1 after the title's new game, 2 once the instructions were passed.
  if (rt::MovieClip* root = runtime().root()) root->gotoAndStop(MyVar::bgf == 1 ? "instrcutionpage" : "main");
}

}  // namespace game
