// Art clips whose frames are states that the code picks, not an animation:
// the digit wheels, the grid cells and the colour wheels of the number locks,
// and the cabinet's latches. Left to the runtime they would play through their
// frames like any clip; bound here, each rests on frame 1 when it is built (the
// stop of its own first frame) and moves only when the code sends it to a frame.
#pragma once

#include "runtime/library.h"

namespace game {

void registerRestingClips(rt::ClassRegistry& registry);

}  // namespace game
