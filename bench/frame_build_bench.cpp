// Loading a library of many named placements and building its first frame:
// the time per placement should not grow with their number (Google
// Benchmark fits the complexity; the figure is the fitted order).
#include <benchmark/benchmark.h>

#include <sstream>

#include "runtime/movie_clip.h"
#include "tests/support/inline_art.h"

namespace {

std::string namedPlacements(int n) {
  std::ostringstream s;
  s << R"([{"name": "Root", "frames": 2, "layers": [{"name": "a", "placements": [)";
  for (int i = 0; i < n; ++i)
    s << (i ? ", " : "") << R"({"name": "p)" << i << R"(", "rect": [0, 0, 1, 1], "fill": "#000"})";
  s << "]}]}]";
  return s.str();
}

void BM_LoadAndBuildNamedPlacements(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::string art = namedPlacements(n);
  rt::ClassRegistry classes;
  for (auto _ : state) {
    rt::Runtime runtime(testing_support::inlineArt(art), classes);
    rt::MovieClip* root = runtime.start();
    runtime.advanceBy(0);
    if (!root || root->numChildren() != n) state.SkipWithError("the frame was not built");
    benchmark::DoNotOptimize(root);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_LoadAndBuildNamedPlacements)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
