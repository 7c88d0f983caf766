// A pause of the game's input for a puzzle's animation: input off now, on
// again after `ms` whatever became of the clip meanwhile (a clip that went
// must not leave the game deaf), then `then` if the clip still lives.
#pragma once

#include <functional>

#include "runtime/display_object.h"
#include "runtime/scheduler.h"

namespace game {

rt::Scheduler::Id holdInput(rt::DisplayObject& clip, double ms, std::function<void()> then);

}  // namespace game
