// What one frame of the stage costs the cairo painter: vector shapes, many
// small pictures unscaled and scaled, against the floor of copying a frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "platform/cairo/cairo_graphics.h"

namespace {

// Times an 800 x 480 frame filled with 200 vector shapes, with 1,000 sprites at one of two scales,
// or by a bare memcpy. Shapes, sprites and positions are made before the timed loop from fixed
// seeds or the index, so every iteration draws the same scene. A painting iteration takes a new
// painter over the same frame and clears it first, so both steps count in the result.
constexpr int kStageW = 800, kStageH = 480;

// Quarter-circle arcs as cubics, the way the art's shapes reach the painter.
constexpr double kKappa = 0.5522847498;

// Adds to the current path only; beginPath, fill and stroke are the caller's. Each cubic's handles
// reach k past the straight edges: with r = 10, k is about 5.52, so the top right corner leaves x
// + w - 10 with its handle at x + w - 4.48.
void roundRect(rt::Painter& p, double x, double y, double w, double h, double r) {
  double k = r * kKappa;
  p.moveTo(x + r, y);
  p.lineTo(x + w - r, y);
  p.cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
  p.lineTo(x + w, y + h - r);
  p.cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
  p.lineTo(x + r, y + h);
  p.cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
  p.lineTo(x, y + r);
  p.cubicTo(x, y + r - k, x + r - k, y, x + r, y);
  p.closePath();
}

void ellipse(rt::Painter& p, double cx, double cy, double rx, double ry) {
  double kx = rx * kKappa, ky = ry * kKappa;
  p.moveTo(cx + rx, cy);
  p.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  p.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  p.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  p.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  p.closePath();
}

struct Shape {
  int kind;
  double x, y, w, h, r;
  rt::Color fill, line;
  double pts[8];
};

std::vector<Shape> makeShapes(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes(n);
  for (Shape& s : shapes) {
    // The draw is below 1, so truncation gives 0, 1 or 2: 0.7 becomes 2.1, then kind 2.
    s.kind = int(u(rng) * 3);
    // Width and height stay below 120, so a box starting below 680 ends inside the 800-wide stage;
    // y works likewise.
    s.x = u(rng) * (kStageW - 120);
    s.y = u(rng) * (kStageH - 120);
    s.w = 20 + u(rng) * 100;
    s.h = 20 + u(rng) * 100;
    s.r = 2 + u(rng) * 10;
    s.fill = {u(rng), u(rng), u(rng), 0.5 + u(rng) / 2};
    s.line = {u(rng), u(rng), u(rng), 1};
    for (double& v : s.pts) v = u(rng) * 100;
  }
  return shapes;
}

void drawShape(rt::Painter& p, const Shape& s) {
  p.beginPath();
  switch (s.kind) {
    case 0:
      roundRect(p, s.x, s.y, s.w, s.h, s.r);
      p.fill(s.fill);
      p.stroke(s.line, 2);
      break;
    case 1:
      ellipse(p, s.x + s.w / 2, s.y + s.h / 2, s.w / 2, s.h / 2);
      p.fill(s.fill);
      break;
    default:
      p.moveTo(s.x + s.pts[0], s.y + s.pts[1]);
      p.quadTo(s.x + s.pts[2], s.y + s.pts[3], s.x + s.pts[4], s.y + s.pts[5]);
      // The curve ends at the path's starting point, so closePath has no gap to bridge. Random
      // control points can make the outline cross itself, which is where the even-odd fill
      // matters.
      p.cubicTo(s.x + s.pts[6], s.y, s.x, s.y + s.pts[7], s.x + s.pts[0], s.y + s.pts[1]);
      p.closePath();
      p.fill(s.fill, true);
      p.stroke(s.line, 3);
      break;
  }
}

void BM_VectorShapes(benchmark::State& state) {
  plat::CairoGraphics graphics;
  rt::BitmapData frame(kStageW, kStageH);
  std::vector<Shape> shapes = makeShapes(200);
  for (auto _ : state) {
    auto painter = graphics.painterFor(frame);
    painter->clear(rt::Color::fromRgb(0x202020));
    for (const Shape& s : shapes) drawShape(*painter, s);
  }
  // Reports shapes per second, 200 to an iteration, not frames.
  state.SetItemsProcessed(state.iterations() * int64_t(shapes.size()));
}
BENCHMARK(BM_VectorShapes)->Unit(benchmark::kMillisecond);

// 1,000 different 32x32 sprites: a soft-edged disc each, partly transparent.
std::vector<rt::BitmapData> makeSprites(plat::CairoGraphics& graphics, int n) {
  std::vector<rt::BitmapData> sprites;
  sprites.reserve(n);
  for (int i = 0; i < n; ++i) {
    sprites.emplace_back(32, 32);
    auto p = graphics.painterFor(sprites.back());
    // No beginPath is needed, as the painter is new for this sprite. Radii 14 and 12 leave 2
    // pixels free at the sides and 4 above and below.
    ellipse(*p, 16, 16, 14, 12);
    // The product wraps at 32 bits and the mask keeps the low 24. The multiplier is odd, so
    // different indexes below 2^24 give different colours: 0 gives black, 1 gives 0x3779b1.
    p->fill(rt::Color::fromRgb(uint32_t(i) * 2654435761u & 0xffffff));
  }
  return sprites;
}

void drawSprites(benchmark::State& state, double scale) {
  plat::CairoGraphics graphics;
  rt::BitmapData frame(kStageW, kStageH);
  std::vector<rt::BitmapData> sprites = makeSprites(graphics, 1000);
  std::mt19937 rng(3);
  std::vector<rt::Rect> places;
  // The side must stay below the stage height, or the modulus below reaches zero. At scale 1 x is
  // 0 to 767, so a sprite ends by 799; whole-number positions keep unscaled sprites on the pixel
  // grid.
  double side = 32 * scale;
  for (int i = 0; i < 1000; ++i)
    places.push_back({double(rng() % int(kStageW - side)), double(rng() % int(kStageH - side)), side, side});
  for (auto _ : state) {
    auto painter = graphics.painterFor(frame);
    painter->clear(rt::Color::fromRgb(0x202020));
    for (int i = 0; i < 1000; ++i) painter->drawImage(sprites[i], places[i], true);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_Sprites32Unscaled(benchmark::State& state) { drawSprites(state, 1.0); }
BENCHMARK(BM_Sprites32Unscaled)->Unit(benchmark::kMillisecond);

// Each sprite covers 48 x 48 pixels, 2.25 times the unscaled area, so the difference between the
// two runs is not resampling alone.
void BM_Sprites32ScaledBilinear(benchmark::State& state) { drawSprites(state, 1.5); }
BENCHMARK(BM_Sprites32ScaledBilinear)->Unit(benchmark::kMillisecond);

// The floor: moving one frame's pixels once.
void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<uint32_t> from(size_t(kStageW) * kStageH, 0xff336699), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
    // Makes the copy count as used; without this and the clobber the compiler could drop it.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(from.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
