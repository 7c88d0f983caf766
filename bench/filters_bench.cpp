// Cost of the pixel filters: a full-stage blur and the glow round an icon,
// the sizes the renderer runs them at. Box size must not change the cost.
#include <benchmark/benchmark.h>

#include "runtime/filters.h"

namespace {

rt::BitmapData disc(int w, int h) {
  rt::BitmapData b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x - w / 2.0) / (w / 3.0), dy = (y - h / 2.0) / (h / 3.0);
      if (dx * dx + dy * dy < 1) b.pixels()[size_t(y) * w + x] = 0xff3366cc;
    }
  b.touch();
  return b;
}

void BM_BlurStage(benchmark::State& state) {
  rt::BitmapData source = disc(800, 480);
  rt::Filter f = rt::BlurFilter{double(state.range(0)), double(state.range(0)), int(state.range(1))};
  for (auto _ : state) {
    state.PauseTiming();
    rt::BitmapData b = source;
    state.ResumeTiming();
    rt::applyFilter(b, f);
    benchmark::DoNotOptimize(b.pixels());
  }
}
BENCHMARK(BM_BlurStage)->Args({4, 1})->Args({32, 1})->Args({8, 3})->Unit(benchmark::kMillisecond);

void BM_GlowIcon(benchmark::State& state) {
  rt::GlowFilter glow;
  glow.color = rt::Color::fromRgb(0xffff66);
  glow.blurX = glow.blurY = 8;
  glow.quality = 2;
  int margin = rt::filterMargin(glow, 1);
  rt::BitmapData source = disc(96 + 2 * margin, 96 + 2 * margin);
  for (auto _ : state) {
    state.PauseTiming();
    rt::BitmapData b = source;
    state.ResumeTiming();
    rt::applyFilter(b, glow);
    benchmark::DoNotOptimize(b.pixels());
  }
}
BENCHMARK(BM_GlowIcon)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
