// The model's route as a driver script: from the title into the rooms, each
// step's commands with the flags it sets checked after it, to the final score.
#pragma once

#include <string>

#include "game/progress/places.h"

namespace game::progress {

// The distance between two steps' places for routeFrom: the same view 0, the
// same room 1, otherwise 2 and one more for each arrow on the way.
Distance placeDistance(const Places& places);

// The script of routeFrom(a new game); empty when there is no route.
std::string routeScript(const Places& places);

}  // namespace game::progress
