// One tick plus a full render of a busy scene, beside a plain copy of one
// 800 x 480 frame (the ratio is the figure); and one tick of 5,000 clips.
#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "tests/support/inline_art.h"

namespace {

// 300 shapes in 100 small clips that move, 30 text fields, 1,000 16x16 pictures.
std::string busyScene() {
  // The pieces join into one JSON array of two symbols. The background comes first and has no
  // comma; each placement after it brings its own leading comma, so the loops can be resized
  // freely.
  std::ostringstream s;
  s << R"([{"name": "Root", "frames": 24, "layers": [{"name": "a", "placements": [)";
  s << R"({"rect": [0, 0, 800, 480], "fill": "#203040"})";
  // Twenty columns 40 apart, five rows 90 apart: clip 25 starts at x 200, y 90, and its key at
  // frame 24 puts it at x 220.
  for (int i = 0; i < 100; ++i)
    s << R"(, {"symbol": "Thing", "x": )" << (i % 20) * 40 << R"(, "y": )" << (i / 20) * 90
      << R"(, "keys": [{"frame": 24, "x": )" << (i % 20) * 40 + 20 << "}]}";
  for (int i = 0; i < 30; ++i)
    s << R"(, {"name": "t)" << i << R"(", "field": "Text )" << i << R"(", "box": [)" << (i % 6) * 130 << ", "
      << 300 + (i / 6) * 30 << R"(, 120, 24], "font": {"size": 16}, "color": "#ffffff"})";
  // Fifty columns of 16 pixels span the full 800; the twentieth row starts at y 456 and ends at
  // 472.
  for (int i = 0; i < 1000; ++i)
    s << R"(, {"picture": "dot", "x": )" << (i % 50) * 16 << R"(, "y": )" << (i / 50) * 24 << "}";
  // Three shapes in each of the 100 clips make the 300.
  s << R"(]}]}, {"name": "Thing", "frames": 1, "layers": [{"name": "a", "placements": [
      {"roundRect": [0, 0, 30, 20, 5], "fill": "#d96c3b", "stroke": {"color": "#ffffff", "width": 2}},
      {"name": "e", "ellipse": [5, 25, 20, 20], "fill": "#9fc4e8"},
      {"name": "p", "path": "M0 50 Q15 35 30 50 Z", "fill": "#e0c060"}]}]}])";
  return s.str();
}

void BM_TickAndRenderBusyScene(benchmark::State& state) {
  std::string scene = busyScene();
  rt::ClassRegistry classes;
  // The whole library lives in memory, so no disk is read. The picture's content can be a dummy
  // byte because the decoder below ignores its input and returns a solid 16 x 16 bitmap.
  std::map<std::string, std::string> files = {
      {"library.json", R"({"format": 1, "stage": {"width": 800, "height": 480, "fps": 24}, "root": "Root",
                           "symbols": ["s.json"], "pictures": {"dot": "dot.png"}})"},
      {"s.json", R"({"symbols": )" + scene + "}"},
      {"dot.png", "x"}};
  auto art = rt::loadArt(
      [&](const std::string& p) -> std::optional<std::vector<uint8_t>> {
        auto it = files.find(p);
        if (it == files.end()) return std::nullopt;
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
      },
      [](const std::vector<uint8_t>&) { return std::optional<rt::BitmapData>(rt::BitmapData(16, 16, 0xff80c0ff)); });
  rt::Runtime runtime(std::move(art), classes);
  runtime.start();
  plat::CairoGraphics graphics;
  rt::Renderer renderer(graphics);
  rt::BitmapData frame(800, 480);
  for (auto _ : state) {
    // 1000 / 24 is about 41.67 ms, one frame at the stage's 24 fps.
    runtime.advanceBy(1000.0 / 24);
    // No damage region is passed, so the whole frame is drawn each time, even where nothing moved.
    renderer.render(runtime.stage(), rt::Color{}, frame);
    benchmark::DoNotOptimize(frame.pixels());
  }
}
BENCHMARK(BM_TickAndRenderBusyScene)->Unit(benchmark::kMillisecond);

// Copies 800 * 480 * 4 = 1,536,000 bytes, the same frame size as the scene above, so the two times
// divide directly.
void BM_PlainFrameCopy(benchmark::State& state) {
  std::vector<uint32_t> a(800 * 480, 0xff203040), b(800 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

// The clips have eight frames but empty layers and nothing is rendered, so the time is that of
// advancing timelines. Building the 5,000 clips' library and starting it stay outside the loop.
void BM_TickFiveThousandClips(benchmark::State& state) {
  std::ostringstream s;
  s << R"([{"name": "Root", "frames": 2, "layers": [{"name": "a", "placements": [)";
  for (int i = 0; i < 5000; ++i) s << (i ? ", " : "") << R"({"symbol": "Blink"})";
  s << R"(]}]}, {"name": "Blink", "frames": 8, "layers": []}])";
  rt::ClassRegistry classes;
  rt::Runtime runtime(testing_support::inlineArt(s.str()), classes);
  runtime.start();
  for (auto _ : state) runtime.advanceBy(1000.0 / 24);
}
BENCHMARK(BM_TickFiveThousandClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
