#include "runtime/filters.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace rt {

namespace {

constexpr int kMaxPasses = 15;
constexpr double kMaxBox = 255;  // stage units, the widest blur the art tools offer

// One pass of a box of fractional size centred on each pixel: `r` whole
// pixels each side at full weight and the next pixel out at weight `f`, so
// that even and fractional sizes stay symmetric. Weights sum to `size`.
struct Box {
  int r = 0;
  double f = 0;
  double size = 1;
  bool active() const { return size > 1; }
  int reach() const { return active() ? r + (f > 0 ? 1 : 0) : 0; }
};

Box boxOf(double blur, double scale) {
  Box b;
  if (!std::isfinite(blur) || !std::isfinite(scale) || scale <= 0) return b;
  double size = std::min(blur, kMaxBox) * scale;
  if (size <= 1) return b;  // a box one pixel wide is no blur
  b.size = size;
  b.r = int((size - 1) / 2);
  b.f = (size - (2 * b.r + 1)) / 2;
  return b;
}

int passesOf(int quality) { return std::clamp(quality, 0, kMaxPasses); }

// Horizontal pass over each row of a w x h image of CH interleaved
// channels, in place. Pixels beyond the ends count as `outside`. Running sums
// make it O(w) per row whatever the box size; the padded copy of the row
// keeps bounds checks out of the loop.
template <int CH>
void blurRows(std::vector<float>& img, int w, int h, const Box& b, float outside) {
  const int pad = b.r + 1;
  std::vector<double> line(size_t(w + 2 * pad) * CH, outside);
  const double inv = 1 / b.size;
  for (int y = 0; y < h; ++y) {
    float* row = img.data() + size_t(y) * w * CH;
    for (int k = 0; k < w * CH; ++k) line[size_t(pad) * CH + k] = row[k];
    const double* at = line.data() + size_t(pad) * CH;  // at[i * CH + c] for i in -pad .. w + pad - 1
    double sum[CH] = {};
    for (int j = -b.r; j <= b.r; ++j)
      for (int c = 0; c < CH; ++c) sum[c] += at[j * CH + c];
    for (int i = 0; i < w; ++i)
      for (int c = 0; c < CH; ++c) {
        double ahead = at[(i + b.r + 1) * CH + c];
        row[i * CH + c] = float((sum[c] + b.f * (at[(i - b.r - 1) * CH + c] + ahead)) * inv);
        sum[c] += ahead - at[(i - b.r) * CH + c];
      }
  }
}

// Vertical pass: slides whole rows, so memory is read in order. Writes into
// `out` (the window still needs rows already passed).
void blurColumns(const std::vector<float>& img, std::vector<float>& out, int w, int h, int ch, const Box& b,
                 float outside) {
  const size_t stride = size_t(w) * ch;
  const std::vector<float> beyond(stride, outside);
  auto rowAt = [&](long y) { return y >= 0 && y < h ? img.data() + size_t(y) * stride : beyond.data(); };
  std::vector<double> sum(stride, 0.0);
  for (long j = -b.r; j <= b.r; ++j) {
    const float* r = rowAt(j);
    for (size_t k = 0; k < stride; ++k) sum[k] += r[k];
  }
  const double inv = 1 / b.size;
  for (long y = 0; y < h; ++y) {
    const float *ahead = rowAt(y + b.r + 1), *behind = rowAt(y - b.r - 1), *leaving = rowAt(y - b.r);
    float* o = out.data() + size_t(y) * stride;
    for (size_t k = 0; k < stride; ++k) {
      o[k] = float((sum[k] + b.f * (double(behind[k]) + ahead[k])) * inv);
      sum[k] += double(ahead[k]) - leaving[k];
    }
  }
}

// Separable box blur of a w x h image of `ch` (1 or 4) interleaved channels.
void boxBlur(std::vector<float>& img, int w, int h, int ch, const Box& bx, const Box& by, int passes, float outside) {
  std::vector<float> spare(by.active() ? img.size() : 0);
  for (int p = 0; p < passes; ++p) {
    if (bx.active()) {
      if (ch == 4)
        blurRows<4>(img, w, h, bx, outside);
      else
        blurRows<1>(img, w, h, bx, outside);
    }
    if (by.active()) {
      blurColumns(img, spare, w, h, ch, by, outside);
      img.swap(spare);
    }
  }
}

// Rounds half up; a libm call per channel would cost more than the blur.
uint32_t toByte(double v) { return uint32_t(std::clamp(v, 0.0, 255.0) + 0.5); }

void applyBlur(BitmapData& bmp, const BlurFilter& f, double scale) {
  Box bx = boxOf(f.blurX, scale), by = boxOf(f.blurY, scale);
  int passes = passesOf(f.quality);
  if (passes == 0 || (!bx.active() && !by.active()) || bmp.empty()) return;
  size_t count = size_t(bmp.width()) * bmp.height();
  uint32_t* px = bmp.pixels();
  // Premultiplied channels blur independently and stay premultiplied.
  std::vector<float> img(count * 4);
  for (size_t i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c) img[i * 4 + c] = float((px[i] >> (8 * c)) & 0xff);
  boxBlur(img, bmp.width(), bmp.height(), 4, bx, by, passes, 0);
  for (size_t i = 0; i < count; ++i) {
    uint32_t v = 0;
    for (int c = 0; c < 4; ++c) v |= toByte(img[i * 4 + c]) << (8 * c);
    px[i] = v;
  }
  bmp.touch();
}

void applyGlow(BitmapData& bmp, const GlowFilter& f, double scale) {
  if (bmp.empty()) return;
  Box bx = boxOf(f.blurX, scale), by = boxOf(f.blurY, scale);
  size_t count = size_t(bmp.width()) * bmp.height();
  uint32_t* px = bmp.pixels();

  // An inner glow grows in from the edges: blur the coverage of what lies
  // outside the object, where everything beyond the bitmap counts as outside.
  std::vector<float> cover(count);
  for (size_t i = 0; i < count; ++i) {
    float a = float(px[i] >> 24) / 255.0f;
    cover[i] = f.inner ? 1.0f - a : a;
  }
  boxBlur(cover, bmp.width(), bmp.height(), 1, bx, by, passesOf(f.quality), f.inner ? 1.0f : 0.0f);

  auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
  double strength = std::isfinite(f.strength) ? std::max(f.strength, 0.0) : 0.0;
  double colour[4] = {unit(f.color.b), unit(f.color.g), unit(f.color.r), 1.0};  // byte order of the pixel word
  double glowAlpha = unit(f.color.a);

  for (size_t i = 0; i < count; ++i) {
    // The glow's own alpha here; running sums can dip a hair below zero.
    double g = std::clamp(cover[i] * strength, 0.0, 1.0) * glowAlpha;
    double srcA = double(px[i] >> 24) / 255.0;
    uint32_t v = 0;
    for (int c = 0; c < 4; ++c) {
      double glow = 255.0 * colour[c] * g;
      double src = double((px[i] >> (8 * c)) & 0xff);
      double out;
      if (f.inner)
        out = f.knockout ? glow * srcA : glow * srcA + src * (1 - g);  // glow atop the object
      else
        out = f.knockout ? glow * (1 - srcA) : src + glow * (1 - srcA);  // the object over its glow
      v |= toByte(out) << (8 * c);
    }
    px[i] = v;
  }
  bmp.touch();
}

}  // namespace

int filterMargin(const Filter& f, double scale) {
  return std::visit(
      [&](const auto& filter) {
        using T = std::decay_t<decltype(filter)>;
        if constexpr (std::is_same_v<T, GlowFilter>)
          if (filter.inner) return 0;  // drawn inside the object only
        int reach = std::max(boxOf(filter.blurX, scale).reach(), boxOf(filter.blurY, scale).reach());
        return reach * passesOf(filter.quality);
      },
      f);
}

double filterReach(const std::vector<Filter>& filters) {
  // A box of size b*s reaches at most b*s/2 + 1/2 pixels; per stage unit that
  // is b/2 + 1/(2s), which for s >= 1/2 stays under b/2 + 1.
  double reach = 0;
  for (const Filter& f : filters)
    reach += std::visit(
        [](const auto& filter) {
          double blur = std::max(filter.blurX, filter.blurY);
          if (!std::isfinite(blur)) blur = kMaxBox;
          return passesOf(filter.quality) * (std::clamp(blur, 0.0, kMaxBox) / 2 + 1);
        },
        f);
  return reach;
}

void applyFilter(BitmapData& pixels, const Filter& f, double scale) {
  std::visit(
      [&](const auto& filter) {
        using T = std::decay_t<decltype(filter)>;
        if constexpr (std::is_same_v<T, BlurFilter>)
          applyBlur(pixels, filter, scale);
        else
          applyGlow(pixels, filter, scale);
      },
      f);
}

}  // namespace rt
