#include "game/progress/proof.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/progress/route_script.h"
#include "runtime/art_library.h"

namespace game::progress {
namespace gp = game::progress;

std::string describe(int i) {
  const gp::Step& s = gp::steps()[size_t(i)];
  std::string text = s.clip + (s.target.empty() ? "" : "." + s.target);
  if (s.item) text += " with item " + std::to_string(s.item);
  if (!s.sets.empty()) text += " (" + s.sets.front() + ")";
  return text;
}

namespace {

// Every step that a new game can reach, with `banned` never played.
std::vector<bool> closure(int banned = -1) {
  const auto& rows = gp::steps();
  std::vector<bool> reached(rows.size());
  gp::State state;
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (int(i) == banned || rows[i].kind == gp::Kind::Auto) continue;
      if (gp::enabled(rows[i], state)) {
        gp::apply(rows[i], state);
        reached[i] = again = true;
      }
    }
  }
  for (size_t i = 0; i < rows.size(); ++i)
    if (gp::done(rows[i], state)) reached[i] = true;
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

Proof prove(const rt::ArtLibrary& artLibrary, const Places& places) {
  Proof proof;
  const rt::ArtLibrary* art = &artLibrary;
  const auto& rows = gp::steps();
  std::vector<std::string>& faults = proof.faults;

  // The art holds every step's place and target.
  for (size_t i = 0; i < rows.size(); ++i) {
    const gp::Step& s = rows[i];
    if (s.kind == gp::Kind::Auto) continue;
    const rt::Symbol* symbol = art->symbol(s.clip);
    if (!symbol) faults.push_back("no symbol " + s.clip + " for " + describe(int(i)));
    else if (!s.target.empty() && !hasChild(*symbol, s.target))
      faults.push_back(s.clip + " has no child " + s.target);
    else if (!places.of(s)) faults.push_back(s.clip + " lies in no room and not in the close-up panel");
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
  for (auto [id, n] : demand)
    if (supply[id] < n)
      faults.push_back("item " + std::to_string(id) + " is used " + std::to_string(n) + " times but given " +
                       std::to_string(supply[id]));

  // Reachable from a new game, and the ending with it.
  const std::vector<bool> reached = closure();
  int reachable = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (reached[i]) ++reachable;
    else faults.push_back("a new game never reaches " + describe(int(i)));
  }

  // Which steps cannot happen without which: one closure per step left out.
  std::vector<std::vector<bool>> without(rows.size());
  for (size_t b = 0; b < rows.size(); ++b) without[b] = closure(int(b));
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
        // The shortest way into it: what `b` needs, then `b`.
        std::string path;
        if (auto into = gp::routeTo(gp::State{}, std::vector<int>{int(b)}))
          for (int i : *into) path += "\n    " + describe(i);
        faults.push_back("dead end: " + describe(int(b)) + " can take item " + std::to_string(id) + " that " +
                         describe(int(a)) + " still needs, by:" + path);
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

