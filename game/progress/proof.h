// The proof that no game can be soft-locked, and the checks of the progress
// model against the art (tools/progress_check prints it).
//
// The proof is by confluence. Flags are only ever set, never cleared, and a
// step is never undone. So a step can only be disabled by losing an item it
// needs. The checks show that this cannot happen: every item has as many
// units given as steps that use it; where several steps use one item, each
// later use cannot happen before the earlier one (it needs a flag only the
// earlier one leads to); and an item that leaves the bar once it has served
// (a hook, a solved lock) leaves only after every step that needs it. Then
// from any state a new game reaches, the steps of the model's route not yet
// done can still be played in the route's order: each one's flags are set by
// the steps before it, and each one's item is still held. So the ending can
// always be reached.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progress/places.h"

namespace game::progress {

struct Proof {
  std::vector<std::string> faults;  // none: the model fits the art and no game can be soft-locked
  int reachable = 0;                // steps a new game reaches
  int closures = 0;                 // the closures from a new game explored (one with each step left out)
  int pairs = 0;                    // a step and one that takes its item, checked
  int itemsUsed = 0, uses = 0;
  std::optional<std::vector<int>> route;  // the model's route from a new game
};

// The checks on `rows`: the game's own, or others to show a fault.
Proof prove(const rt::ArtLibrary& art, const Places& places, const std::vector<Step>& rows = steps());

// A step in words for the figures and faults.
std::string describe(const Step& step);

}  // namespace game::progress
