/*
 * Turns the model's route into driver text: routeFrom orders the steps with placeDistance as its
 * measure, and routeScript replays them, carrying one Cursor and one State along so that each
 * step's commands begin where the last ones ended.
 */
#include "game/progress/route_script.h"

#include <sstream>

#include "game/progress/step_commands.h"

namespace game::progress {

// The returned function holds `places` by reference, so `places` must outlive it. A walk of three
// arrows costs 2 + 3 = 5.
Distance placeDistance(const Places& places) {
  return [&places](int from, int to) {
    if (from < 0) return 0;
    auto a = places.of(steps()[size_t(from)]), b = places.of(steps()[size_t(to)]);
    if (!a || !b) return 100;
    if (*a == *b) return 0;
    if (a->panelFrame || b->panelFrame) return 1;
    if (a->room == b->room) return a->area == b->area ? 1 : 2;
    return 2 + int(walk(a->room, b->room).size());
  };
}

std::string routeScript(const Places& places) {
  auto route = routeFrom(State{}, placeDistance(places));
  if (!route) return "";
  std::ostringstream out;
  out << "# The progress model's route from a new game to the final score.\n"
         "wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\nsettle\nexpect . label main\n";
  Cursor at{.view = View{.room = "main", .container = places.containerOf("main")}};
  State state;
  for (int i : *route) {
    const Step& s = steps()[size_t(i)];
    auto place = places.of(s);
    // One step without a place empties the whole script, so a partial route is never returned.
    if (!place) return "";
    out << "# step " << i << ": " << s.clip << (s.target.empty() ? "" : "." + s.target) << "\n";
    // commandsFor needs the progress before the step, so apply must come after it.
    for (const std::string& line : commandsFor(s, *place, state, at)) out << line << "\n";
    apply(s, state);
    for (const std::string& f : s.sets) out << "expect flag " << f << " true\n";
  }
  out << "expect . label finalpages\n";
  return out.str();
}

}  // namespace game::progress
