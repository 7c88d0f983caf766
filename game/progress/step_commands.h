// A step as the driver's commands a player would give from a view: close what
// is open on the way, walk the arrows, zoom, open the sub-close-up or the
// close-up panel, reveal and select the item, tap, then the moves; `settle`
// wherever the game needs time.
#pragma once

#include <string>
#include <vector>

#include "game/progress/places.h"
#include "game/progress/progress_model.h"

namespace game::progress {

struct Cursor {
  View view;
  int selected = 0;  // the item selected in the bar, 0: none
};

// The commands that take `step` from `at`, which then becomes where the
// player stands after them. `state` is the progress before the step.
std::vector<std::string> commandsFor(const Step& step, const View& place, const State& state, Cursor& at);

// Where the player stands after the step, from `before` the step: the boards,
// the drag board, the area locks and an inner socket hand back their zoom once
// solved, a sub-close-up shuts.
View afterStep(const Step& step, const View& place, const State& before);

}  // namespace game::progress
