#include "game/progress/proof.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/progress/route_script.h"
#include "game/shell/zoom_table.h"
#include "runtime/art_library.h"

namespace game::progress {
namespace gp = game::progress;

std::string describe(const Step& s) {
  std::string text = s.clip + (s.target.empty() ? "" : "." + s.target);
  if (s.item) text += " with item " + std::to_string(s.item);
  if (!s.sets.empty()) text += " (" + s.sets.front() + ")";
  return text;
}

namespace {

// A step's effects on a state, for rows that need not be the game's own.
void fire(const Step& s, State& state) {
  for (const std::string& f : s.sets) state.set(f);
  for (int id : s.consumes) --state.held[size_t(id)];
  for (int id : s.drops) state.held[size_t(id)] = 0;
  for (int id : s.gives) ++state.held[size_t(id)];
}

// Every step of `rows` that a new game can reach, with `banned` never played;
// `order` gets the steps in the order they were first found ready.
std::vector<bool> closure(const std::vector<Step>& rows, int banned = -1, std::vector<int>* order = nullptr) {
  std::vector<bool> reached(rows.size());
  State state;
  // Each round first finds every step that can be played, so a step that
  // another would have left without its item still counts as reached.
  for (bool again = true; again;) {
    again = false;
    std::vector<int> ready;
    for (size_t i = 0; i < rows.size(); ++i)
      if (int(i) != banned && enabled(rows[i], state)) ready.push_back(int(i));
    for (int i : ready) {
      if (!reached[size_t(i)] && order) order->push_back(i);
      reached[size_t(i)] = true;
      if (!enabled(rows[size_t(i)], state)) continue;
      fire(rows[size_t(i)], state);
      again = true;
    }
  }
  for (size_t i = 0; i < rows.size(); ++i)
    if (done(rows[i], state)) reached[i] = true;
  return reached;
}

// The items a step takes out of the bar or must hold.
std::vector<int> uses(const gp::Step& s) {
  std::vector<int> ids = s.consumes;
  if (s.item && std::find(ids.begin(), ids.end(), s.item) == ids.end()) ids.push_back(s.item);
  if (s.opensWith) ids.push_back(s.opensWith);
  return ids;
}

bool hasChild(const rt::Symbol& symbol, const std::string& name) {
  for (const rt::Layer& layer : symbol.layers)
    for (const rt::Placement& p : layer.placements)
      if (p.name == name) return true;
  return false;
}

}  // namespace

Proof prove(const rt::ArtLibrary& artLibrary, const Places& places, const std::vector<Step>& rows) {
  Proof proof;
  const rt::ArtLibrary* art = &artLibrary;
  std::vector<std::string>& faults = proof.faults;

  // The art holds every step's place and target.
  for (size_t i = 0; i < rows.size(); ++i) {
    const gp::Step& s = rows[i];
    if (s.kind == gp::Kind::Auto) continue;
    const rt::Symbol* symbol = art->symbol(s.clip);
    if (!symbol)
      faults.push_back("no symbol " + s.clip + " for " + describe(rows[i]));
    else if (!s.target.empty() && !hasChild(*symbol, s.target))
      faults.push_back(s.clip + " has no child " + s.target);
    else if (!places.of(s))
      faults.push_back(s.clip + " lies in no room and not in the close-up panel");
  }
  // Every tappable child (w2, w3, cc) of a clip the model knows is some step's target.
  std::set<std::pair<std::string, std::string>> targets;
  for (const gp::Step& s : rows) targets.insert({s.clip, s.target});
  for (const gp::Opener& o : gp::openerClips()) targets.insert({o.host, o.child});
  for (const gp::Step& s : rows) {
    const rt::Symbol* symbol = art->symbol(s.clip);
    if (!symbol) continue;
    for (const rt::Layer& layer : symbol->layers)
      for (const rt::Placement& p : layer.placements) {
        const std::string& n = p.name;
        const bool tappable = n == "cc" || (n.size() == 2 && n[0] == 'w' && n[1] >= '2' && n[1] <= '9');
        if (tappable && !targets.count({s.clip, n})) faults.push_back(s.clip + "." + n + " is the place of no step");
      }
  }

  // Every flag a step needs is set by some step; every item used is given.
  std::set<std::string> setFlags;
  std::map<int, int> supply, demand;
  std::map<std::vector<std::string>, std::set<int>> givenBy;  // alternatives count once
  for (const gp::Step& s : rows) {
    setFlags.insert(s.sets.begin(), s.sets.end());
    for (int id : s.gives)
      if (givenBy[s.sets].insert(id).second) ++supply[id];
    for (int id : s.consumes) ++demand[id];
  }
  for (const gp::Step& s : rows)
    for (const std::string& f : s.needs)
      if (!setFlags.count(f)) faults.push_back("no step sets " + f + ", which " + s.clip + " needs");
  // Every zoom area can be finished: its done-condition is made of flags some step sets.
  for (const ZoomContainerRow& container : zoomContainers())
    for (size_t k = 0; k < container.areas.size(); ++k)
      for (const std::string& f : container.areas[k].doneWhen)
        if (!setFlags.count(f))
          faults.push_back("area m" + std::to_string(k + 1) + " of " + container.symbol + " waits for " + f +
                           ", which no step sets");
  for (auto [id, n] : demand)
    if (supply[id] < n)
      faults.push_back("item " + std::to_string(id) + " is used " + std::to_string(n) + " times but given " +
                       std::to_string(supply[id]));

  // Reachable from a new game, and the ending with it.
  std::vector<int> firstPlayed;
  const std::vector<bool> reached = closure(rows, -1, &firstPlayed);
  int reachable = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (reached[i])
      ++reachable;
    else
      faults.push_back("a new game never reaches " + describe(rows[i]));
  }

  // Which steps cannot happen without which: one closure per step left out.
  std::vector<std::vector<bool>> without(rows.size());
  for (size_t b = 0; b < rows.size(); ++b) without[b] = closure(rows, int(b));
  auto dependsOn = [&](size_t a, size_t b) { return a != b && !without[b][a]; };

  // No step can take away an item another still needs.
  int& pairs = proof.pairs;
  for (size_t a = 0; a < rows.size(); ++a)
    for (int id : uses(rows[a]))
      for (size_t b = 0; b < rows.size(); ++b) {
        if (a == b) continue;
        const auto& bu = rows[b].consumes;
        const auto& bd = rows[b].drops;
        const bool takes = std::count(bu.begin(), bu.end(), id) > 0;
        const bool drops = std::count(bd.begin(), bd.end(), id) > 0;
        if (!takes && !drops) continue;
        ++pairs;
        // A later use waits for the earlier one; a drop waits for every use.
        if (dependsOn(b, a) || (takes && !drops && dependsOn(a, b) && supply[id] >= demand[id])) continue;
        if (takes && !drops && rows[a].sets == rows[b].sets) continue;  // the same step in another place
        // The shortest way into it: every step `b` cannot happen without, in the order a new game
        // first plays them, then `b`.
        std::string path;
        for (int i : firstPlayed)
          if (dependsOn(b, size_t(i)) || size_t(i) == b) path += "\n    " + describe(rows[size_t(i)]);
        faults.push_back("dead end: " + describe(rows[b]) + " can take item " + std::to_string(id) + " that " +
                         describe(rows[a]) + " still needs, by:" + path);
      }

  proof.route = gp::routeFrom(gp::State{}, gp::placeDistance(places));
  if (!proof.route) faults.push_back("no route from a new game to the ending");

  proof.reachable = reachable;
  proof.closures = int(rows.size()) + 1;
  proof.itemsUsed = int(demand.size());
  for (auto [id, n] : demand) proof.uses += n;
  return proof;
}

}  // namespace game::progress
