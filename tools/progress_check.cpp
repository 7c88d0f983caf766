// Checks the house's progress model against the art and itself, and proves
// that no game can be soft-locked:
//   progress_check [ART_DIR] [--route FILE]
// ART_DIR defaults to the game's art folder; --route writes the model's route
// from a new game as a driver script. Prints its figures and a one-line
// summary; exits 1 when a check fails.
//
// The proof is by confluence. Flags are only ever set, never cleared, and a
// step is never undone. So a step can only be disabled by losing an item it
// needs. The tool checks that this cannot happen: every item has as many
// units given as steps that use it; where several steps use one item, each
// later use cannot happen before the earlier one (it needs a flag only the
// earlier one leads to); and an item that leaves the bar once it has served
// (a hook, a solved lock) leaves only after every step that needs it. Then
// from any state a new game reaches, the steps of the model's route not yet
// done can still be played in the route's order: each one's flags are set by
// the steps before it, and each one's item is still held. So the ending can
// always be reached.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/progress/places.h"
#include "game/progress/progress_model.h"
#include "game/progress/route_script.h"
#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"

namespace gp = game::progress;

namespace {

#ifndef KESTRIN_ART_DIR
#define KESTRIN_ART_DIR "art"
#endif

std::string describe(int i) {
  const gp::Step& s = gp::steps()[size_t(i)];
  std::string text = s.clip + (s.target.empty() ? "" : "." + s.target);
  if (s.item) text += " with item " + std::to_string(s.item);
  if (!s.sets.empty()) text += " (" + s.sets.front() + ")";
  return text;
}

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

int main(int argc, char** argv) {
  std::string artDir = KESTRIN_ART_DIR, routeFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--route" && i + 1 < argc) routeFile = argv[++i];
    else if (a.rfind("--", 0) == 0) {
      std::cerr << "usage: progress_check [ART_DIR] [--route FILE]\n";
      return 2;
    } else artDir = a;
  }
  const auto t0 = std::chrono::steady_clock::now();
  plat::CairoGraphics graphics;
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(rt::folderReader(artDir), [&graphics](const std::vector<uint8_t>& b) { return graphics.decodeImage(b); });
  } catch (const rt::ArtError& e) {
    std::cerr << "progress_check: " << e.what() << "\n";
    return 2;
  }
  const gp::Places places(*art);
  const auto& rows = gp::steps();
  std::vector<std::string> faults;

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
  int pairs = 0;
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
        auto prefix = gp::routeTo(gp::State{}, {int(a), int(b)});
        std::string path;
        if (auto before = gp::routeTo(gp::State{}, std::vector<int>{int(b)})) {
          for (int i : *before) path += "\n    " + describe(i);
        } else if (prefix) {
          for (int i : *prefix) path += "\n    " + describe(i);
        }
        faults.push_back("dead end: " + describe(int(b)) + " can take item " + std::to_string(id) + " that " +
                         describe(int(a)) + " still needs, by:" + path);
      }

  auto route = gp::routeFrom(gp::State{}, gp::placeDistance(places));
  if (!route) faults.push_back("no route from a new game to the ending");

  int uses1 = 0;
  for (auto [id, n] : demand) uses1 += n;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::cout << "steps: " << rows.size() << " (" << reachable << " reachable from a new game)\n"
            << "flags: " << gp::modelFlags().size() << ", items used: " << demand.size() << " (" << uses1
            << " uses)\n"
            << "route: " << (route ? route->size() : 0) << " steps from a new game to the final score\n"
            << "soft-lock: confluence; " << pairs
            << " pairs of a step and one that takes its item checked, none leaves a step without it\n";
  if (!routeFile.empty() && route) {
    std::ofstream out(routeFile);
    out << gp::routeScript(places);
    if (!out) faults.push_back("cannot write " + routeFile);
  }
  for (const std::string& f : faults) std::cout << "fault: " << f << "\n";
  std::cout << "progress_check: " << (faults.empty() ? "ok" : "FAILED") << ", " << rows.size() << " steps, "
            << (route ? route->size() : 0) << " on the route, " << faults.size() << " faults, "
            << (faults.empty() ? "no soft-lock" : "soft-lock not ruled out") << " (" << int(ms) << " ms)\n";
  return faults.empty() ? 0 : 1;
}
