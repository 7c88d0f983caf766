/*
 * Plays the refusal sounds and shakes a tapped object by a chain of four short tweens, each
 * starting the next when it ends.
 */
#include "game/ui/feedback.h"

#include <array>

#include "game/shell/ads.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace game {
namespace {

struct Step {
  double dx, ms;
};
// Offsets from home in stage units, each reached over its time: 200 ms in all.
constexpr std::array<Step, 4> kSteps = {{{6, 40}, {-6, 60}, {3, 50}, {0, 50}}};

// Offsets count from the first x, not the current one: home 100 gives 106, 94, 103, 100. The
// handle lets the chain end if the target is gone.
void step(rt::Handle<rt::DisplayObject> target, double home, size_t n) {
  rt::DisplayObject* t = target.get();
  if (!t || n >= kSteps.size()) return;
  t->runtime().tweens().start(*t, {.x = home + kSteps[n].dx}, kSteps[n].ms, rt::Ease::Linear,
                              [target, home, n] { step(target, home, n + 1); });
}

}  // namespace

void shake(rt::DisplayObject& target) {
  // A second shake begun midway would take a displaced x as home and leave the target there.
  if (target.runtime().tweens().running(&target)) return;
  step(target.handle(), target.x(), 0);
}

void refusalSound(Ads& root, Refusal why) {
  root.sound.playSound(why == Refusal::WrongItem ? sounds::kWrong : sounds::kNotYet);
}

}  // namespace game
