// The house's progress as data: every step a player can take that changes
// progress is a row (where it is done, what it needs, what it does), and a
// state is the progress flags set plus the items held. The rows come from the
// tables the game plays (pick-ups, single-step uses, locks, sockets, boards,
// combination hooks) and from the rows of the multi-step clips.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::progress {

enum class Kind {
  Take,     // a pick-up: the object tapped goes into the bar
  Use,      // the selected item on a target
  Tap,      // a plain tap (a latch, a lid, a switch)
  Look,     // a clue seen: zooming into its place, or reading a note in the bag
  Code,     // the wheels of a number lock
  Board,    // a board's moves
  Drag,     // the drag board's strokes
  Fill,     // an item into a slot of a socket
  Combine,  // an item on another in the close-up panel
  Escape,   // the way out
  Auto,     // follows by itself once its needs hold (a full socket)
};

struct Step {
  Kind kind;
  std::string clip;                  // the class of the clip that holds the target
  std::string target{};              // the child tapped (for a take, the object)
  int item = 0;                      // selected before the tap
  int frame = 0;                     // the clip's frame that shows the target (0: any)
  std::vector<std::string> needs{};  // flags set before
  std::vector<std::string> sets{};   // flags set; the step is done once all of them are
  std::vector<int> gives{};
  std::vector<int> consumes{};       // units taken out of the bar (the selected item among them)
  std::vector<int> drops{};          // items that leave the bar if held (served their purpose)
  std::vector<std::string> moves{};  // after the target: "d1" taps a child, "drag A B", "wait MS"
  int opensWith = 0;                 // a close-up panel step: the item whose icon opens the frame
  const char* words = nullptr;       // the key of what to do there ("step.lever"), where the kind's own sentence says too little
};

// Every row, in a fixed order; the escape is the last.
const std::vector<Step>& steps();
// The flag whose setting ends the game.
inline constexpr const char* kEndingFlag = "val1_hit";
// Index of the escape row.
int escapeStep();

// A state: the flags the rows name, and a count per item (index = item id).
struct State {
  std::vector<std::string> flags;  // sorted
  std::array<int, 83> held{};

  bool has(const std::string& flag) const;
  void set(const std::string& flag);
  bool operator==(const State&) const = default;
};

// Every flag any row needs or sets, sorted.
const std::vector<std::string>& modelFlags();

bool done(const Step& step, const State& state);
// Not done, and everything it needs is there.
bool enabled(const Step& step, const State& state);
// The step's effects, then every Auto row that follows.
void apply(const Step& step, State& state);
void settleAuto(State& state);

// The steps the ending still needs from `state`: for each flag missing, its
// first setter; for each item short, its givers; and so on back.
std::vector<int> neededFrom(const State& state);
// The same for any steps, not only the escape.
std::vector<int> neededFor(const State& state, const std::vector<int>& goals);

// A route to the ending from `state`: the needed steps in an order that can be
// played, each the cheapest by `distance` from the one before (-1: the
// start) among those that can be done then. Empty when the ending is done;
// nullopt when it cannot be reached.
using Distance = std::function<int(int from, int to)>;
std::optional<std::vector<int>> routeFrom(const State& state, const Distance& distance = {});
// The same towards `goals` (all of them done).
std::optional<std::vector<int>> routeTo(const State& state, const std::vector<int>& goals,
                                        const Distance& distance = {});

}  // namespace game::progress
