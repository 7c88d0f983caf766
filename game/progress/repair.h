// Repair of a saved game whose progress cannot happen: its flags and order
// list are brought to the nearest state the progress model can reach. What a
// game saved itself is left as it is.
#pragma once

#include <string>
#include <vector>

namespace game::progress {

struct SavedProgress {
  std::vector<std::string> flags{};  // the model's flags that are set
  std::vector<int> order{};          // the bar's order list, newest first
  int stackCount = 0;                // the units of the stackable item 5
};

// Repairs `saved` in place; returns what changed, one phrase each (none: it was sound):
//  - an id that no step gives: dropped;
//  - an item held twice: the copy dropped;
//  - an item held, or used, whose taken flag is clear: the flag set;
//  - an item held after every unit of it was used: taken away;
//  - an item taken, not used, not held: given back (at the end of the bar).
std::vector<std::string> repair(SavedProgress& saved);

// The same on MyVar and the root's order list, with one debug line when anything changed.
void repairLoadedGame(std::vector<int>& order);

}  // namespace game::progress
