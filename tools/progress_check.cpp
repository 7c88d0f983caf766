// Checks the house's progress model against the art and itself, and proves
// that no game can be soft-locked:
//   progress_check [ART_DIR] [--route FILE]
// ART_DIR defaults to the game's art folder; --route writes the model's route
// from a new game as a driver script. Prints its figures and a one-line
// summary; exits 1 when a check fails.
//
// The proof and its argument: game/progress/proof.h.
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#include "game/progress/places.h"
#include "game/progress/proof.h"
#include "game/progress/route_script.h"
#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"

namespace gp = game::progress;

#ifndef KESTRIN_ART_DIR
#define KESTRIN_ART_DIR "art"
#endif

int main(int argc, char** argv) {
  std::string artDir = KESTRIN_ART_DIR, routeFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--route" && i + 1 < argc)
      routeFile = argv[++i];
    else if (a.rfind("--", 0) == 0) {
      std::cerr << "usage: progress_check [ART_DIR] [--route FILE]\n";
      return 2;
    } else
      artDir = a;
  }
  const auto t0 = std::chrono::steady_clock::now();
  plat::CairoGraphics graphics;
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(rt::folderReader(artDir),
                      [&graphics](const std::vector<uint8_t>& b) { return graphics.decodeImage(b); });
  } catch (const rt::ArtError& e) {
    std::cerr << "progress_check: " << e.what() << "\n";
    return 2;
  }
  const gp::Places places(*art);
  gp::Proof proof = gp::prove(*art, places);
  const size_t steps = gp::steps().size(), route = proof.route ? proof.route->size() : 0;
  if (!routeFile.empty() && proof.route) {
    std::ofstream out(routeFile);
    out << gp::routeScript(places);
    if (!out) proof.faults.push_back("cannot write " + routeFile);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::cout << "steps: " << steps << " (" << proof.reachable << " reachable from a new game)\n"
            << "flags: " << gp::modelFlags().size() << ", items used: " << proof.itemsUsed << " (" << proof.uses
            << " uses)\n"
            << "route: " << route << " steps from a new game to the final score\n"
            << "soft-lock: by confluence (flags only set, every item as many units as uses, its uses ordered, "
               "a served item leaves after its uses); "
            << proof.closures << " closures from a new game explored, " << proof.pairs
            << " pairs of a step and one that takes its item checked\n";
  for (const std::string& f : proof.faults) std::cout << "fault: " << f << "\n";
  std::cout << "progress_check: " << (proof.faults.empty() ? "ok" : "FAILED") << ", " << steps << " steps, " << route
            << " on the route, " << proof.faults.size() << " faults, "
            << (proof.faults.empty() ? "no soft-lock" : "soft-lock not ruled out") << " (" << int(ms) << " ms)\n";
  return proof.faults.empty() ? 0 : 1;
}
