/*
 * Works out from the set flags which steps were played, adds up the units of each item those steps
 * leave, and corrects the order list to match. repair() settles items used but never taken first,
 * because that adds flags and units the later passes read; it then filters the held ids and last
 * gives back what is owed. repairLoadedGame() runs it on copies of the live flags, order and stack
 * count, and writes them back only when something changed. Flags are only ever added here, never
 * cleared.
 */
#include "game/progress/repair.h"

#include <algorithm>
#include <set>

#include "game/progress/progress_model.h"
#include "game/state/my_var.h"
#include "runtime/log.h"

namespace game::progress {
namespace {

constexpr int kStackItem = 5;

bool has(const std::vector<std::string>& flags, const std::string& f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

// The empty test matters: all_of is true for an empty list, so a step that sets no flag would
// otherwise count as played in every save.
bool doneBy(const Step& s, const std::vector<std::string>& flags) {
  return !s.sets.empty() &&
         std::all_of(s.sets.begin(), s.sets.end(), [&](const std::string& f) { return has(flags, f); });
}

}  // namespace

std::vector<std::string> repair(SavedProgress& saved) {
  std::vector<std::string> changes;
  const std::vector<Step>& rows = steps();

  // The units of each item the flags say the bar holds: given minus used;
  // an item that has served its purpose may stay or go.
  std::array<int, 83> given{}, expected{};
  std::array<bool, 83> mayGo{};
  std::set<std::vector<std::string>> counted;  // a step offered in two places counts once
  for (const Step& s : rows) {
    if (!doneBy(s, saved.flags) || !counted.insert(s.sets).second) continue;
    for (int id : s.gives) ++given[size_t(id)], ++expected[size_t(id)];
    for (int id : s.consumes) --expected[size_t(id)];
    for (int id : s.drops) mayGo[size_t(id)] = true;
  }

  // Used but never taken: the taking is taken as done.
  auto takeDone = [&](int id) {
    for (const Step& s : rows)
      if (s.kind == Kind::Take && std::count(s.gives.begin(), s.gives.end(), id)) {
        for (const std::string& f : s.sets)
          if (!has(saved.flags, f)) {
            saved.flags.push_back(f);
            changes.push_back("set " + f);
          }
        // Only the item itself: what else the taking gave is not inferred.
        ++given[size_t(id)];
        ++expected[size_t(id)];
        return;
      }
  };
  // Say a played step consumed item 9 but no played step gave it: given is 0 and expected -1.
  // takeDone raises them to 1 and 0, so the filter below takes away an item 9 still held, unless
  // it may stay.
  for (int id = 1; id < int(expected.size()); ++id)
    if (given[size_t(id)] == 0 && expected[size_t(id)] < 0) takeDone(id);

  std::vector<int> kept;
  std::set<int> seen;
  for (int id : saved.order) {
    const bool known = id >= 1 && id < int(given.size()) && std::any_of(rows.begin(), rows.end(), [id](const Step& s) {
                         return std::count(s.gives.begin(), s.gives.end(), id) > 0;
                       });
    if (!known) {
      changes.push_back("dropped unknown id " + std::to_string(id));
      continue;
    }
    if (!seen.insert(id).second) {
      changes.push_back("dropped a copy of " + std::to_string(id));
      continue;
    }
    if (given[size_t(id)] == 0) {  // held but never taken
      // The id is already in seen, so the unit takeDone adds is not given back a second time
      // below. An id that no Take step gives gets no flag but is kept all the same.
      takeDone(id);
      kept.push_back(id);
      continue;
    }
    if (expected[size_t(id)] <= 0 && !mayGo[size_t(id)]) {
      changes.push_back("took away used " + std::to_string(id));
      continue;
    }
    kept.push_back(id);
  }
  for (int id = 1; id < int(expected.size()); ++id)
    if (expected[size_t(id)] > 0 && !mayGo[size_t(id)] && !seen.count(id)) {
      kept.push_back(id);
      changes.push_back("gave back " + std::to_string(id));
    }
  const bool stackHeld = std::count(kept.begin(), kept.end(), kStackItem) > 0;
  // A held stack counts at least 1, even where the flags leave no unit over. Three given and one
  // used make 2.
  const int units = stackHeld ? std::max(1, expected[kStackItem]) : 0;
  if (stackHeld && saved.stackCount != units) {
    changes.push_back("counted " + std::to_string(units) + " of item 5");
    saved.stackCount = units;
  }
  std::sort(saved.flags.begin(), saved.flags.end());
  saved.order = kept;
  return changes;
}

void repairLoadedGame(std::vector<int>& order) {
  SavedProgress saved{.order = order, .stackCount = int(MyVar::IconCount)};
  for (const std::string& f : modelFlags())
    if (MyVar::flag(f)) saved.flags.push_back(f);
  const std::vector<std::string> changes = repair(saved);
  if (changes.empty()) return;
  for (const std::string& f : saved.flags) MyVar::setFlag(f, true);
  order = saved.order;
  MyVar::IconCount = saved.stackCount;
  std::string line;
  for (const std::string& c : changes) line += (line.empty() ? "" : ", ") + c;
  rt::debugLine("saved game: progress that cannot happen repaired: " + line);
}

}  // namespace game::progress
