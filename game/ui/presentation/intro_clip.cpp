#include "game/ui/presentation/intro_clip.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {

Symbol1copy173_27::Symbol1copy173_27(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(kAdFrame, [this] { adFrame(); });
  addFrameScript(kLastFrame, [this] { lastFrame(); });
}

void Symbol1copy173_27::frame1() {
  stop();
  if (Ads* root = Ads::of(*this)) root->ads.preloadInterstitialAd();
  // Owned by this clip: leaving the screen early drops the hand-over.
  runtime().setTimeout(kHoldMs, [this] { play(); }, handle());
}

void Symbol1copy173_27::adFrame() {
  if (Ads* root = Ads::of(*this)) root->ads.showPendingInterstitial();
}

void Symbol1copy173_27::lastFrame() {
  stop();
  // Last: going to the title destroys this clip.
  if (rt::MovieClip* root = runtime().root()) root->gotoAndStop("playpage");
}

}  // namespace game
