// What showing one desktop frame costs beside drawing it, next to
// rt::Renderer drawing the same stage into a bitmap of that size: the whole
// frame or one damaged rectangle of it (160 x 120) shown through the
// streaming texture (uploaded, copied over the window, presented whole) or
// through the window's surface (only the rectangle sent).
//
// Runs on SDL's dummy video driver so it needs no display (there the
// texture's renderer is SDL's software one); SDL_VIDEODRIVER=x11 under a real
// or virtual X server measures that, GL included.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/cairo/cairo_graphics.h"
#include "platform/desktop/sdl_app.h"
#include "runtime/art_loader.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace {

// The demo library's first frame: shapes, text, an emoji.
struct DemoStage {
  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;

  DemoStage() {
    auto art = rt::loadArt(rt::folderReader(KESTRIN_SOURCE_DIR "/examples/demo_art"),
                           [this](const std::vector<uint8_t>& bytes) { return graphics.decodeImage(bytes); });
    runtime = std::make_unique<rt::Runtime>(std::move(art), classes);
    runtime->start();
  }
  void render(rt::BitmapData& target) {
    rt::Renderer renderer(graphics);
    renderer.render(runtime->stage(), runtime->stageInfo().background, target);
  }
};

DemoStage& demo() {
  static DemoStage stage;
  return stage;
}

bool startVideo(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // "No accelerated renderer" on every run of the dummy driver says nothing new.
  rt::setLogSink([](const std::string&) {});
  if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  state.SkipWithError(SDL_GetError());
  return false;
}

void BM_Render(benchmark::State& state) {
  rt::BitmapData frame(int(state.range(0)), int(state.range(1)));
  demo().render(frame);  // shapes are rasterised once per scale; a frame after that is what we measure
  for (auto _ : state) {
    demo().render(frame);
    benchmark::DoNotOptimize(frame.pixels());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_Present(benchmark::State& state) {
  if (!startVideo(state)) return;
  int w = int(state.range(0)), h = int(state.range(1));
  const auto how = state.range(2) ? plat::SdlPresent::Surface : plat::SdlPresent::Texture;
  const bool part = state.range(3) != 0;
  SDL_Window* window = SDL_CreateWindow("present", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  std::string error;
  auto presenter = window ? plat::SdlPresenter::create(window, false, how, error) : nullptr;
  if (!presenter) {
    state.SkipWithError(window ? error.c_str() : SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  int ow = 0, oh = 0;
  presenter->outputSize(ow, oh);
  rt::BitmapData frame(ow, oh);
  demo().render(frame);
  const rt::StageFit fit = rt::StageFit::of(ow, oh, ow, oh);
  presenter->upload(frame);
  presenter->present(fit, {});
  const std::vector<rt::Rect> damage = part ? std::vector<rt::Rect>{{40, 40, 160, 120}} : std::vector<rt::Rect>{};
  for (auto _ : state) {
    presenter->upload(frame, damage);
    presenter->present(fit, {});
  }
  state.SetItemsProcessed(state.iterations() * (part ? 160 * 120 : ow * oh));
  state.counters["output_w"] = ow;
  state.counters["output_h"] = oh;
  presenter.reset();
  SDL_DestroyWindow(window);
}

BENCHMARK(BM_Render)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present)
    ->ArgNames({"w", "h", "surface", "part"})
    ->ArgsProduct({{800}, {480}, {0, 1}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {0, 1}, {0, 1}})
    ->MeasureProcessCPUTime()  // GL in software draws on threads of its own
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
