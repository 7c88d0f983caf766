#include "game/progress/progress_model.h"

#include <algorithm>
#include <set>

namespace game::progress {

bool State::has(const std::string& flag) const { return std::binary_search(flags.begin(), flags.end(), flag); }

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

bool done(const Step& step, const State& state) {
  return std::all_of(step.sets.begin(), step.sets.end(), [&](const std::string& f) { return state.has(f); });
}

bool enabled(const Step& step, const State& state) {
  if (done(step, state)) return false;
  if (!std::all_of(step.needs.begin(), step.needs.end(), [&](const std::string& f) { return state.has(f); })) return false;
  if (step.item && state.held[size_t(step.item)] < 1) return false;
  if (step.opensWith && state.held[size_t(step.opensWith)] < 1) return false;
  std::array<int, 83> want{};
  for (int id : step.consumes) ++want[size_t(id)];
  for (size_t id = 0; id < want.size(); ++id)
    if (state.held[id] < want[id]) return false;
  return true;
}

namespace {
void effects(const Step& step, State& state) {
  for (const std::string& f : step.sets) state.set(f);
  for (int id : step.consumes) --state.held[size_t(id)];
  for (int id : step.drops) state.held[size_t(id)] = 0;
  for (int id : step.gives) ++state.held[size_t(id)];
}
}  // namespace

void settleAuto(State& state) {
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

std::vector<int> neededFor(const State& state, const std::vector<int>& goals) {
  const std::vector<Step>& rows = steps();
  std::set<int> needed;
  std::set<std::string> flagsWanted;
  std::array<int, 83> unitsWanted{};
  std::vector<int> todo;
  auto want = [&](int i) {
    if (!done(rows[size_t(i)], state) && needed.insert(i).second) todo.push_back(i);
  };
  for (int g : goals) want(g);
  while (!todo.empty()) {
    const Step& s = rows[size_t(todo.back())];
    todo.pop_back();
    for (const std::string& f : s.needs) {
      if (state.has(f) || !flagsWanted.insert(f).second) continue;
      // The setter that needs the least; the first of equals.
      int best = -1;
      for (size_t i = 0; i < rows.size(); ++i)
        if (std::find(rows[i].sets.begin(), rows[i].sets.end(), f) != rows[i].sets.end() &&
            (best < 0 || rows[i].needs.size() < rows[size_t(best)].needs.size()))
          best = int(i);
      if (best >= 0) want(best);
    }
    std::vector<int> items = s.consumes;
    if (s.item && std::find(items.begin(), items.end(), s.item) == items.end()) items.push_back(s.item);
    if (s.opensWith) items.push_back(s.opensWith);
    for (int id : items) {
      if (++unitsWanted[size_t(id)] <= state.held[size_t(id)]) continue;
      for (size_t i = 0; i < rows.size(); ++i)
        if (std::find(rows[i].gives.begin(), rows[i].gives.end(), id) != rows[i].gives.end()) want(int(i));
    }
  }
  return {needed.begin(), needed.end()};
}

std::optional<std::vector<int>> routeFrom(const State& start, const Distance& distance) {
  return routeTo(start, {escapeStep()}, distance);
}

std::optional<std::vector<int>> routeTo(const State& start, const std::vector<int>& goals, const Distance& distance) {
  const std::vector<Step>& rows = steps();
  State state = start;
  settleAuto(state);
  std::vector<int> route;
  int last = -1;
  auto finished = [&] {
    return std::all_of(goals.begin(), goals.end(), [&](int g) { return done(rows[size_t(g)], state); });
  };
  while (!finished()) {
    int best = -1, bestCost = 0;
    for (int i : neededFor(state, goals)) {
      const Step& s = rows[size_t(i)];
      if (s.kind == Kind::Auto || !enabled(s, state)) continue;
      int cost = distance ? distance(last, i) : (last >= 0 && rows[size_t(last)].clip == s.clip ? 0 : 1);
      if (best < 0 || cost < bestCost) best = i, bestCost = cost;
    }
    if (best < 0) return std::nullopt;
    apply(rows[size_t(best)], state);
    route.push_back(best);
    last = best;
  }
  return route;
}

}  // namespace game::progress
