/*
 * Ties the ad break to the frames of its animations: their scripts reach the root through
 * Ads::of() to lock input, show an interstitial or restart the countdown, and their last frame
 * sends the enclosing holder to "ends". Without a root those steps are skipped, but the break
 * still ends.
 */
#include "game/services/ad_break.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {
namespace {

void endBreakOf(const rt::MovieClip& animation) {
  if (AdBreakHolder* holder = AdBreakHolder::of(animation)) holder->endBreak();
  else rt::debugLine("ad break: " + animation.symbol().name + " lies in no ad-break holder");
}

}  // namespace

AdBreakHolder::AdBreakHolder(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  // Never plays on by itself: each of its frames is a state.
  for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

AdBreakHolder* AdBreakHolder::of(const rt::DisplayObject& animation) {
  // Climbs from the parent, so it finds the holder at whatever depth the animation lies; the
  // nearest one wins.
  for (rt::Container* p = animation.parent(); p; p = p->parent())
    if (auto* holder = dynamic_cast<AdBreakHolder*>(p)) return holder;
  return nullptr;
}

Symbol2copy39_34::Symbol2copy39_34(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { frame2(); });
  addFrameScript(kInterstitialFrame, [this] { frame122(); });
  addFrameScript(kLastFrame, [this] { frame132(); });
}

void Symbol2copy39_34::frame1() {
  stop();
  gotoAndPlay(2);
}

void Symbol2copy39_34::frame2() {
  if (Ads* root = Ads::of(*this)) root->DisabledFunc();
}

void Symbol2copy39_34::frame122() {
  Ads* root = Ads::of(*this);
  // monVal is set while offline. The interstitial has to be loaded by now, since this call only
  // shows one that is ready.
  if (root && !MyVar::monVal) root->ads.showPendingInterstitial();
}

void Symbol2copy39_34::frame132() {
  stop();
  // Undoes the lock of frame2() before the break ends, because the jump out of "adv" ends this
  // clip.
  if (Ads* root = Ads::of(*this)) root->EnabledFunc();
  endBreakOf(*this);  // leaves the "adv" frame, which ends this clip
}

Symbol69copy5_31::Symbol69copy5_31(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(kLastFrame, [this] { frame122(); });
}

void Symbol69copy5_31::frame122() {
  if (Ads* root = Ads::of(*this)) {
    root->ads.showInterstitialAd();
    // The countdown's timer starts afresh, in place of the running one (never two).
    root->startCountdownTimer();
  }
  endBreakOf(*this);
}

void registerAdBreakClasses(rt::ClassRegistry& registry) {
  registry.bind<AdBreakHolder>("AdBreakHolder");
  registry.bind<Symbol2copy39_34>("Symbol2copy39_34");
  registry.bind<Symbol69copy5_31>("Symbol69copy5_31");
}

}  // namespace game
