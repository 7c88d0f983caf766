/*
 * Turns input off at once and leaves one timer to turn it on again and run the follow-up, reaching
 * the game and the clip through handles that are tested when it fires.
 */
#include "game/puzzles/input_hold.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {

rt::Scheduler::Id holdInput(rt::DisplayObject& clip, double ms, std::function<void()> then) {
  Ads* root = Ads::of(clip);
  if (root) root->DisabledFunc();
  rt::Handle<Ads> game = root ? root->handle<Ads>() : rt::Handle<Ads>();
  rt::Handle<rt::DisplayObject> self = clip.handle();
  // Cancelling this timer would also drop the EnabledFunc call and leave input off.
  return clip.runtime().setTimeout(ms, [game, self, then = std::move(then)] {
    if (Ads* g = game.get()) g->EnabledFunc();
    rt::DisplayObject* o = self.get();
    if (!o) return;
    auto keep = o->shared_from_this();  // what `then` does may take the clip off the display
    then();
  });
}

}  // namespace game
