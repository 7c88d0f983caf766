// Commands with which a scripted player acts as soon as the game lets them:
//   settle [MS]  moves the clock until the game takes taps again (input on,
//                no tween, no zoom about to show, no input-locking animation,
//                no item in flight), at most MS (default 10000);
//   reveal PATH  drags the inventory bar, as a finger would, until the held
//                icon PATH lies wholly in the bar's window.
// And `print zoom`: the zoom indexes "TopCount TopCount1".
#pragma once

#include "apps/kestrin/driver.h"

namespace game {
class Ads;
}

namespace app {

void addPlayerCommands(Driver& driver, game::Ads& root);

}  // namespace app
