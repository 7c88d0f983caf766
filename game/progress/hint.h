// "What now?": a graded hint for the player's own state. The progress model
// picks a step that can be done now and is on the way to the ending (the one
// its route takes next from where the player stands), and the hint tells it in
// four tiers: the room, the place, what to do there, the full answer. Each
// tier is a text of the catalog, shown in the player's language; item names
// follow the bar's captions in the art.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/progress/places.h"
#include "game/progress/progress_model.h"
#include "game/progress/step_commands.h"
#include "runtime/catalog.h"

namespace game {
class Ads;
}

namespace game::progress {

struct Hint {
  int step = -1;                      // the model's row, -1: nothing to do
  std::array<rt::Text, 4> tiers;      // nudge, place, what to do, full answer (empty: none)
  std::vector<std::string> commands;  // the step as driver commands from the view (none outside the rooms)
};

// The names a hint uses, as texts of the catalog: the rooms and places by
// their look, items by the caption the bar shows for them (ItemCaptions,
// frame id + 1) in the form running text takes ("itemtext.<name>").
class HintNames {
 public:
  explicit HintNames(const rt::ArtLibrary& art);
  rt::Text item(int id) const;
  static rt::Text room(const std::string& label);
  // The outer area `area` of a room, or the inner area of an inner container; empty when unnamed.
  static rt::Text place(const std::string& container, int area);

 private:
  std::vector<std::string> items_;
};

// The hint for `state`, seen from `view` with `selected` selected in the bar.
Hint hintFor(const State& state, const View& view, const Places& places, const HintNames& names, int selected = 0);

// What the running game holds: the model's flags from MyVar, the items from
// the order list; and where the player stands.
State liveState(const Ads& root);
View liveView(Ads& root, const Places& places);
// The commands that clear what lies over the rooms first: a hint page, the
// walkthrough offer with the hint list.
std::vector<std::string> overlayCommands(Ads& root);

}  // namespace game::progress
