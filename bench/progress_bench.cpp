// The progress model's costs, each beside its baseline in the same run:
//  - the proof (tools/progress_check without its art loading): its run time,
//    with the closures it explores and the pairs it checks, beside one
//    closure from a new game;
//  - a graded hint for the game as it stands ("What now?", `print hint`),
//    beside one tick of the Hall: it runs on a tap, so it must be small
//    beside a frame.
#include <benchmark/benchmark.h>

#include "game/progress/hint.h"
#include "game/progress/proof.h"
#include "game/shell/ads.h"
#include "tests/support/game_art.h"
#include "tests/support/game_run.h"

namespace {

namespace gp = game::progress;
using testing_support::gameArt;
using testing_support::GameRun;

const gp::Places& places() {
  static const gp::Places p(gameArt());
  return p;
}

void BM_ProgressProof(benchmark::State& state) {
  gp::Proof proof;
  for (auto _ : state) {
    proof = gp::prove(gameArt(), places());
    benchmark::DoNotOptimize(proof.faults.data());
  }
  state.counters["closures"] = proof.closures;
  state.counters["pairs"] = proof.pairs;
  state.counters["steps"] = double(gp::steps().size());
  state.counters["faults"] = double(proof.faults.size());
}
BENCHMARK(BM_ProgressProof)->Unit(benchmark::kMillisecond);

// Baseline: the route from a new game, which every closure of the proof resembles.
void BM_RouteFromANewGame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gp::routeFrom(gp::State{}));
}
BENCHMARK(BM_RouteFromANewGame)->Unit(benchmark::kMillisecond);

// The Hall after a few steps of play, the bar holding what they gave.
GameRun& hall() {
  static GameRun* run = [] {
    auto* r = new GameRun;
    r->start();
    r->run(
        "wait 5000\nframes 251\nads dismiss\ntap play_btn\nwait 800\ntap next_btn\nsettle\n"
        "tap @Symbol26_123.m1\nsettle\ntap @Symbol45_126.axe\nsettle\ntap @Symbol173copy_128.stick\nsettle\n"
        "tap @Symbol10_549.Down_btn\nsettle\n");
    return r;
  }();
  return *run;
}

void BM_HallTick(benchmark::State& state) {
  rt::Runtime& runtime = hall().platform().runtime();
  for (auto _ : state) runtime.advanceFrames(1);
}
BENCHMARK(BM_HallTick)->Unit(benchmark::kMicrosecond);

void BM_HintRequest(benchmark::State& state) {
  rt::Runtime& runtime = hall().platform().runtime();
  auto& root = *dynamic_cast<game::Ads*>(runtime.root());
  static const gp::HintNames names(gameArt());
  for (auto _ : state) {
    gp::Hint hint = gp::hintFor(gp::liveState(root), gp::liveView(root, places()), places(), names);
    benchmark::DoNotOptimize(hint.tiers.data());
  }
}
BENCHMARK(BM_HintRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
