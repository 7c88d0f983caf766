/*
 * Plays the step rows against a State and plans which steps to play next. A step is tested with
 * enabled, its effects change flags and item counts, and settleAuto then fires the Auto rows that
 * have become ready. Planning runs the other way: neededFor walks back from the goals through an
 * index of which rows set each flag and give each item, and routeTo plays the cheapest ready step
 * of that set on its own copy of the state until the goals are done.
 */
#include "game/progress/progress_model.h"

#include <algorithm>
#include <map>
#include <set>

namespace game::progress {

bool State::has(const std::string& flag) const { return std::binary_search(flags.begin(), flags.end(), flag); }

// Inserting at the lower bound keeps the flags sorted and free of duplicates. The binary search in
// has relies on that order, and so does ==, which would otherwise tell apart states that hold the
// same flags.
void State::set(const std::string& flag) {
  auto it = std::lower_bound(flags.begin(), flags.end(), flag);
  if (it == flags.end() || *it != flag) flags.insert(it, flag);
}

const std::vector<std::string>& modelFlags() {
  static const std::vector<std::string> names = [] {
    std::set<std::string> all;
    for (const Step& s : steps()) {
      all.insert(s.needs.begin(), s.needs.end());
      all.insert(s.sets.begin(), s.sets.end());
    }
    return std::vector<std::string>(all.begin(), all.end());
  }();
  return names;
}

// A step with no sets counts as done from the start, so enabled never lets it play.
bool done(const Step& step, const State& state) {
  return std::all_of(step.sets.begin(), step.sets.end(), [&](const std::string& f) { return state.has(f); });
}

bool enabled(const Step& step, const State& state) {
  if (done(step, state)) return false;
  if (!std::all_of(step.needs.begin(), step.needs.end(), [&](const std::string& f) { return state.has(f); }))
    return false;
  if (step.item && state.held[size_t(step.item)] < 1) return false;
  if (step.opensWith && state.held[size_t(step.opensWith)] < 1) return false;
  // Counts units per item, so a row that consumes {5, 5} needs two of item 5 held, not one.
  std::array<int, 83> want{};
  for (int id : step.consumes) ++want[size_t(id)];
  for (size_t id = 0; id < want.size(); ++id)
    if (state.held[id] < want[id]) return false;
  return true;
}

namespace {
// Does not check the counts: run on a step that is not enabled, it can take them below zero. Gives
// come after drops, so an item in both ends at one.
void effects(const Step& step, State& state) {
  for (const std::string& f : step.sets) state.set(f);
  for (int id : step.consumes) --state.held[size_t(id)];
  for (int id : step.drops) state.held[size_t(id)] = 0;
  for (int id : step.gives) ++state.held[size_t(id)];
}
}  // namespace

void settleAuto(State& state) {
  // Repeats until a whole pass fires nothing, since one Auto row can ready another earlier in the
  // list. It ends because a fired row is done and flags are never cleared.
  for (bool again = true; again;) {
    again = false;
    for (const Step& s : steps())
      if (s.kind == Kind::Auto && enabled(s, state)) {
        effects(s, state);
        again = true;
      }
  }
}

void apply(const Step& step, State& state) {
  effects(step, state);
  settleAuto(state);
}

std::vector<int> neededFrom(const State& state) { return neededFor(state, {escapeStep()}); }

namespace {
// For each flag the setter that needs the least (the first of equals); for
// each item every step that gives it.
struct Sources {
  std::map<std::string, int> setter;
  std::array<std::vector<int>, 83> givers;
};
const Sources& sources() {
  static const Sources s = [] {
    Sources out;
    const std::vector<Step>& rows = steps();
    for (size_t i = 0; i < rows.size(); ++i) {
      for (const std::string& f : rows[i].sets) {
        auto [it, fresh] = out.setter.emplace(f, int(i));
        // Strictly fewer needs replace the setter, so among rows with 3, 1 and 1 needs the second
        // stays.
        if (!fresh && rows[i].needs.size() < rows[size_t(it->second)].needs.size()) it->second = int(i);
      }
      for (int id : rows[i].gives)
        if (std::find(out.givers[size_t(id)].begin(), out.givers[size_t(id)].end(), int(i)) ==
            out.givers[size_t(id)].end())
          out.givers[size_t(id)].push_back(int(i));
    }
    return out;
  }();
  return s;
}
}  // namespace

std::vector<int> neededFor(const State& state, const std::vector<int>& goals) {
  const std::vector<Step>& rows = steps();
  const Sources& from = sources();
  std::vector<bool> needed(rows.size());
  std::set<std::string> flagsWanted;
  std::array<int, 83> unitsWanted{};
  std::vector<int> todo;
  auto want = [&](int i) {
    // Marking a step before it is queued keeps rows that depend on each other from looping.
    if (!needed[size_t(i)] && !done(rows[size_t(i)], state)) {
      needed[size_t(i)] = true;
      todo.push_back(i);
    }
  };
  for (int g : goals) want(g);
  while (!todo.empty()) {
    const Step& s = rows[size_t(todo.back())];
    todo.pop_back();
    for (const std::string& f : s.needs) {
      if (state.has(f) || !flagsWanted.insert(f).second) continue;
      if (auto it = from.setter.find(f); it != from.setter.end()) want(it->second);
    }
    std::vector<int> items = s.consumes;
    if (s.item && std::find(items.begin(), items.end(), s.item) == items.end()) items.push_back(s.item);
    if (s.opensWith) items.push_back(s.opensWith);
    for (int id : items) {
      // Held units cover the first demands: with one held and two steps using one each, the first
      // passes and the second calls in every giver.
      if (++unitsWanted[size_t(id)] <= state.held[size_t(id)]) continue;
      for (int g : from.givers[size_t(id)]) want(g);
    }
  }
  std::vector<int> out;
  for (size_t i = 0; i < rows.size(); ++i)
    if (needed[i]) out.push_back(int(i));
  return out;
}

std::optional<std::vector<int>> routeFrom(const State& start, const Distance& distance) {
  return routeTo(start, {escapeStep()}, distance);
}

std::optional<std::vector<int>> routeTo(const State& start, const std::vector<int>& goals, const Distance& distance) {
  const std::vector<Step>& rows = steps();
  State state = start;
  // Auto rows already due must fire here, because the loop below never picks them.
  settleAuto(state);
  std::vector<int> route;
  int last = -1;
  auto finished = [&] {
    return std::all_of(goals.begin(), goals.end(), [&](int g) { return done(rows[size_t(g)], state); });
  };
  while (!finished()) {
    int best = -1, bestCost = 0;
    // Worked out afresh each round, as the last step may have used up items or met needs.
    for (int i : neededFor(state, goals)) {
      const Step& s = rows[size_t(i)];
      if (s.kind == Kind::Auto || !enabled(s, state)) continue;
      int cost = distance ? distance(last, i) : (last >= 0 && rows[size_t(last)].clip == s.clip ? 0 : 1);
      // Strict comparison leaves ties to the lower row index.
      if (best < 0 || cost < bestCost) best = i, bestCost = cost;
    }
    // The choice is greedy and nothing is undone, so the search stops once no needed step is
    // ready.
    if (best < 0) return std::nullopt;
    apply(rows[size_t(best)], state);
    route.push_back(best);
    last = best;
  }
  return route;
}

}  // namespace game::progress
