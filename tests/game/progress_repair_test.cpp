// Saved progress that cannot happen is brought back to a state the progress
// model reaches, from which the ending can still be reached; progress the
// game itself saved is never changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/progress_model.h"
#include "game/progress/repair.h"

namespace {

namespace gp = game::progress;

// The model's state after the first `count` steps of its route from a new game.
gp::State afterRoute(size_t count) {
  const auto route = gp::routeFrom(gp::State{});
  gp::State state;
  // A count past the route's end stops at the ending; 0 gives a new game.
  for (size_t i = 0; i < count && i < route->size(); ++i) gp::apply(gp::steps()[size_t((*route)[i])], state);
  return state;
}

// Puts a model state in the shape of a saved game: each held id goes into the bar once, in rising
// order, and only item 5 keeps a number. With held[5] == 2 the bar has one 5 and stackCount is 2.
gp::SavedProgress saved(const gp::State& state) {
  gp::SavedProgress p{.flags = state.flags};
  for (int id = 1; id < int(state.held.size()); ++id)
    if (state.held[size_t(id)] > 0) p.order.push_back(id);
  p.stackCount = state.held[5];
  return p;
}

// The way back from saved(), so that routeFrom() can judge a repaired game. The count of item 5
// comes from stackCount; another id in the bar counts as one.
gp::State asState(const gp::SavedProgress& p) {
  gp::State s;
  for (const std::string& f : p.flags) s.set(f);
  for (int id : p.order) s.held[size_t(id)] = id == 5 ? p.stackCount : 1;
  return s;
}

TEST(ProgressRepair, EveryStateOfTheRouteIsLeftAsItIs) {
  const size_t length = gp::routeFrom(gp::State{})->size();
  // Runs up to and including `length`, so both the new game and the finished one are checked.
  for (size_t k = 0; k <= length; ++k) {
    gp::SavedProgress p = saved(afterRoute(k));
    const gp::SavedProgress before = p;
    EXPECT_EQ(gp::repair(p), std::vector<std::string>{}) << "after " << k << " steps";
    EXPECT_EQ(p.order, before.order);
  }
}

struct Damage {
  const char* what;
  size_t routeSteps;  // how far the game had gone
  std::vector<std::string> setFlags{};
  std::vector<int> order{};  // the bar as saved (empty: the route's own)
  // The exact lines repair() must return, in order.
  std::vector<std::string> changes{};
  std::vector<int> repairedOrderHas{};
  std::vector<int> repairedOrderLacks{};
};

TEST(ProgressRepair, ImpossibleStoresComeBackToAStateThatCanBeFinished) {
  const Damage cases[] = {
      {.what = "axe taken, neither held nor used",
       .routeSteps = 0,
       .setFlags = {"axe_taken"},
       .changes = {"gave back 1"},
       .repairedOrderHas = {1}},
      {.what = "an item held twice",
       .routeSteps = 0,
       .setFlags = {"key1_taken", "hook_taken"},
       .order = {12, 16, 12},
       .changes = {"dropped a copy of 12"},
       .repairedOrderHas = {12, 16}},
      {.what = "held with its taken flag clear",
       .routeSteps = 0,
       .order = {16},
       .changes = {"set hook_taken"},
       .repairedOrderHas = {16}},
      {.what = "used and still held",
       .routeSteps = 0,
       .setFlags = {"axe_taken", "shavel_taken", "shavel_hit"},
       .order = {52, 1},
       .changes = {"took away used 52"},
       .repairedOrderHas = {1},
       .repairedOrderLacks = {52}},
      {.what = "used, never taken",
       .routeSteps = 0,
       .setFlags = {"axe_taken", "shavel_hit"},
       .order = {1},
       .changes = {"set shavel_taken"},
       .repairedOrderLacks = {52}},
      {.what = "an id no step gives",
       .routeSteps = 0,
       .order = {7},
       .changes = {"dropped unknown id 7"},
       .repairedOrderLacks = {7}},
      {.what = "one stone shape counted as two",
       .routeSteps = 0,
       .setFlags = {"shape1_taken"},
       .order = {5},
       .changes = {"counted 1 of item 5"},
       .repairedOrderHas = {5}},
  };
  for (const Damage& c : cases) {
    gp::SavedProgress p = saved(afterRoute(c.routeSteps));
    for (const std::string& f : c.setFlags) p.flags.push_back(f);
    // The cases name their flags in no special order (key1_taken comes before hook_taken), so the
    // list is sorted again before repair() gets it.
    std::sort(p.flags.begin(), p.flags.end());
    if (!c.order.empty()) p.order = c.order;
    // The same for each case, but it counts only with a 5 in the bar: there shape1_taken alone
    // accounts for one stone, so 2 becomes 1. The other cases must report nothing about it.
    p.stackCount = 2;
    EXPECT_EQ(gp::repair(p), c.changes) << c.what;
    // Exactly one, so a lost item and a left-over copy both fail: 12, 16, 12 must end with a
    // single 12.
    for (int id : c.repairedOrderHas)
      EXPECT_EQ(std::count(p.order.begin(), p.order.end(), id), 1) << c.what << ": " << id;
    for (int id : c.repairedOrderLacks)
      EXPECT_EQ(std::count(p.order.begin(), p.order.end(), id), 0) << c.what << ": " << id;
    EXPECT_TRUE(gp::routeFrom(asState(p))) << c.what << ": the repaired game cannot be finished";
    gp::SavedProgress again = p;
    // The result of a repair must need no repair itself: a second run finds nothing to change.
    EXPECT_EQ(gp::repair(again), std::vector<std::string>{}) << c.what << ": repaired twice";
  }
}

}  // namespace
