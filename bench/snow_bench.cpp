// The snow effect's cost per frame, each beside the plain work it stands for:
//  - one frame update of the default 1,024 flakes vs. a plain loop moving
//    1,024 points with the same steps and wraps;
//  - one 800 x 480 frame rendered with the effect alone vs. painting the same
//    1,024 pre-rendered flake bitmaps straight through the painter.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/effects/snow_depth.h"
#include "game/effects/snow_effect.h"
#include "platform/cairo/cairo_graphics.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace {

// The runtime is given a pointer to graphics, so graphics is declared first: members are destroyed
// in reverse order, and the runtime goes before what it points to.
struct Scene {
  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<game::SnowEffect> snow;

  Scene() {
    auto art = std::make_unique<rt::ArtLibrary>();
    auto root = std::make_unique<rt::Symbol>();
    root->name = art->root = "Root";
    rt::finishSymbol(*root);
    art->symbols["Root"] = std::move(root);
    rt::Services services;
    services.graphics = &graphics;
    runtime = std::make_unique<rt::Runtime>(std::move(art), classes, services);
    snow = std::make_shared<game::SnowEffect>(*runtime);
    snow->setComponentInspectorSetting(false);  // the defaults: 32 layers of 32 flakes
    runtime->stage().addChild(snow);
  }
};

// Built on the first call and shared by the benchmarks, which make that call ahead of their timed
// loops. Flake positions carry over from one benchmark to the next.
Scene& scene() {
  static Scene s;
  return s;
}

void BM_SnowFrameUpdate(benchmark::State& state) {
  game::SnowEffect& snow = *scene().snow;
  for (auto _ : state) snow.update();
  // Counts flakes, not moves: the 24 layers beyond depth 7 move on every second update, so calls
  // alternate between 256 and 1024 moves.
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_SnowFrameUpdate);

void BM_PlainLoopMoving1024Points(benchmark::State& state) {
  struct Point {
    double x, y, drift, size;
  };
  std::vector<Point> points;
  const game::SnowEffect& snow = *scene().snow;
  // Copies the effect's present positions and drifts, with k up to 32 because the default build
  // puts 32 flakes in each layer.
  for (int d = 0; d < game::snow::kDepths; ++d)
    for (int k = 0; k < 32; ++k) {
      const rt::DisplayObject& f = *snow.layer(d)->childAt(k);
      points.push_back({f.x(), f.y(), snow.drift(d, k), game::snow::layerSize(d)});
    }
  const double wind = 0, gravity = 0.4, w = 800, h = 480;
  for (auto _ : state) {
    for (Point& p : points) {
      // At depth 0 the size is 6, so a point falls 6 * 0.4 = 2.4 per pass. Unlike the effect's far
      // layers, no point skips a pass.
      p.x += p.drift + p.size * wind;
      p.y += p.size * gravity;
      if (p.y > h) p.y = -16;
      if (p.x > w) p.x = -16;
      else if (p.x < -16) p.x = w;
    }
    // Nothing reads the points after the loop; these two calls keep the compiler from dropping the
    // writes.
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_PlainLoopMoving1024Points);

void BM_SnowFrameRender(benchmark::State& state) {
  Scene& s = scene();
  rt::BitmapData target(800, 480);
  rt::Renderer renderer(s.graphics);
  for (auto _ : state) {
    renderer.render(s.runtime->stage(), rt::Color::fromRgb(0x203040), target);
    benchmark::DoNotOptimize(target.pixels());
  }
}
BENCHMARK(BM_SnowFrameRender);

void BM_PlainBlitOf1024Bitmaps(benchmark::State& state) {
  Scene& s = scene();
  struct Blit {
    // Borrowed: the flakes in the static scene keep their pictures alive.
    const rt::BitmapData* picture;
    double x, y;
  };
  std::vector<Blit> blits;
  for (int d = 0; d < game::snow::kDepths; ++d)
    for (const auto& kid : s.snow->layer(d)->children()) {
      const auto& flake = static_cast<const rt::Bitmap&>(*kid);
      blits.push_back({flake.bitmapData().get(), flake.x(), flake.y()});
    }
  rt::BitmapData target(800, 480);
  for (auto _ : state) {
    auto painter = s.graphics.painterFor(target);
    painter->clear(rt::Color::fromRgb(0x203040));
    for (const Blit& b : blits) {
      painter->setTransform(rt::Matrix::translation(b.x, b.y));
      painter->drawImage(*b.picture, {0, 0, double(b.picture->width()), double(b.picture->height())}, false);
    }
    // Ends the painter within the pass, so its teardown is timed and it is gone before the pixels
    // are read.
    painter.reset();
    benchmark::DoNotOptimize(target.pixels());
  }
}
BENCHMARK(BM_PlainBlitOf1024Bitmaps);

}  // namespace

BENCHMARK_MAIN();
