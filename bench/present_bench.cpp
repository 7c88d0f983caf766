// What showing one desktop frame costs beside drawing it: the frame's pixels
// into the streaming texture, the copy over the window and the present, next
// to rt::Renderer drawing the same stage into a bitmap of that size.
//
// Runs on SDL's dummy video driver (the software renderer) so it needs no
// display; SDL_VIDEODRIVER=x11 under a real or virtual X server measures that.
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
  SDL_Window* window = SDL_CreateWindow("present", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  std::string error;
  auto presenter = window ? plat::SdlPresenter::create(window, false, error) : nullptr;
  if (!presenter) {
    state.SkipWithError(window ? error.c_str() : SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  int ow = 0, oh = 0;
  presenter->outputSize(ow, oh);
  rt::BitmapData frame(ow, oh);
  demo().render(frame);
  for (auto _ : state) {
    presenter->upload(frame);
    presenter->present(rt::StageFit::of(ow, oh, ow, oh), {});
  }
  state.SetItemsProcessed(state.iterations() * ow * oh);
  state.counters["output_w"] = ow;
  state.counters["output_h"] = oh;
  presenter.reset();
  SDL_DestroyWindow(window);
}

BENCHMARK(BM_Render)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
