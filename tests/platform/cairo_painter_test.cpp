/*
 * Draws small scenes through the cairo painter into bitmaps held in memory and checks single
 * pixels, ink bounds, text metrics and PNG bytes. Most tests share a fixture whose paint helper
 * opens a painter on the target, runs the test's drawing and closes the painter before the pixels
 * are read. Expected values follow from geometry worked out by hand, with small tolerances where
 * rounding or glyph shapes come in. The two blit tests at the end draw one scene by two routes and
 * demand equal pixels.
 */
#include "platform/cairo/cairo_painter.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cairo/cairo_graphics.h"

namespace plat {
namespace {

using rt::BitmapData;
using rt::Color;
using rt::Font;
using rt::Matrix;
using rt::Rect;
using rt::TextAlign;

uint32_t alphaOf(uint32_t p) { return p >> 24; }
// Signed, unlike the alpha helper, so that differences between two channels can go below zero
// before std::abs or EXPECT_NEAR sees them.
int redOf(uint32_t p) { return (p >> 16) & 0xff; }
int greenOf(uint32_t p) { return (p >> 8) & 0xff; }
int blueOf(uint32_t p) { return p & 0xff; }

// Pixels are 0xAARRGGBB with colour premultiplied by alpha; these two are opaque, so
// premultiplying leaves them unchanged.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;
const Color red = Color::fromRgb(0xff0000), blue = Color::fromRgb(0x0000ff), white = Color::fromRgb(0xffffff);

// The starting bounds are inverted: with no ink left stays at 1048576 and right at -1, so the
// first inked pixel replaces both.
struct Ink {
  int count = 0, left = 1 << 20, right = -1;
};
// Any alpha above zero counts as ink, so the faint antialiased edge of a glyph widens the bounds
// too.
Ink inkOf(const BitmapData& b) {
  Ink ink;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (alphaOf(b.pixel(x, y))) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own graphics object
// and an empty 40 x 40 target.
class CairoPainterTest : public ::testing::Test {
 protected:
  CairoGraphics graphics;
  BitmapData target{40, 40};

  // Adds a closed outline to the current path without calling beginPath, so successive calls pile
  // up into one path. All outlines wind the same way, which the fill rule test depends on.
  static void rect(rt::Painter& p, double x, double y, double w, double h) {
    p.moveTo(x, y);
    p.lineTo(x + w, y);
    p.lineTo(x + w, y + h);
    p.lineTo(x, y + h);
    p.closePath();
  }
  // The painter lives just as long as this call. Its destruction on return comes before the caller
  // looks at the target.
  void paint(const std::function<void(rt::Painter&)>& draw) {
    auto painter = graphics.painterFor(target);
    draw(*painter);
  }
  static BitmapData solid(int w, int h, uint32_t argb) { return BitmapData(w, h, argb); }
};

TEST_F(CairoPainterTest, FillsARectangleAndTouchesTheTarget) {
  uint64_t before = target.version();
  paint([](rt::Painter& p) {
    rect(p, 10, 10, 10, 10);
    p.fill(red);
  });
  // Caches keyed on the version would go stale if painting did not raise it.
  EXPECT_GT(target.version(), before);
  EXPECT_EQ(target.pixel(10, 10), kRed);
  EXPECT_EQ(target.pixel(19, 19), kRed);
  // The square covers 10 up to but not including 20: pixels 10 and 19 are red, 9 and 20 stay
  // clear.
  EXPECT_EQ(target.pixel(9, 15), 0u);
  EXPECT_EQ(target.pixel(20, 15), 0u);
}

TEST_F(CairoPainterTest, FillRuleDecidesTheHole) {
  // Two squares wound the same way: nonzero fills the middle, even-odd leaves it empty.
  for (bool evenOdd : {false, true}) {
    // Without this wipe the red middle from the nonzero pass would still be there when the
    // even-odd pass expects a hole.
    target.fill(0);
    paint([&](rt::Painter& p) {
      rect(p, 0, 0, 30, 30);
      rect(p, 10, 10, 10, 10);
      p.fill(red, evenOdd);
    });
    EXPECT_EQ(target.pixel(5, 5), kRed) << evenOdd;
    EXPECT_EQ(target.pixel(15, 15), evenOdd ? 0u : kRed) << evenOdd;
  }
}

TEST_F(CairoPainterTest, FillAndStrokeKeepThePathUntilBeginPath) {
  paint([](rt::Painter& p) {
    rect(p, 10, 10, 20, 20);
    p.fill(red);
    p.stroke(blue, 4);  // same path, no rebuild
    p.beginPath();
    p.fill(white);      // nothing left to fill
  });
  EXPECT_EQ(target.pixel(20, 20), kRed);
  EXPECT_EQ(target.pixel(10, 20), kBlue);
  EXPECT_EQ(target.pixel(9, 20), kBlue);
  EXPECT_EQ(target.pixel(12, 20), kRed);
  EXPECT_EQ(target.pixel(5, 5), 0u);
}

TEST_F(CairoPainterTest, QuadraticCurvePassesWhereItShould) {
  // From (0,0) to (40,0) with control (20,40): the curve's midpoint is (20,20).
  paint([](rt::Painter& p) {
    p.moveTo(0, 0);
    p.quadTo(20, 40, 40, 0);
    p.closePath();
    p.fill(red);
  });
  // Halfway along, y is 0.25 * 0 + 0.5 * 40 + 0.25 * 0 = 20. The filled area lies between the
  // chord at y = 0 and the curve, so row 18 is inside and row 22 outside.
  EXPECT_EQ(target.pixel(20, 18), kRed);
  EXPECT_EQ(target.pixel(20, 22), 0u);
}

TEST_F(CairoPainterTest, GlobalAlphaAppliesUntilRestored) {
  paint([](rt::Painter& p) {
    p.save();
    p.setAlpha(0.5);
    rect(p, 0, 0, 10, 10);
    p.fill(white);
    p.restore();
    // Drops the first square, which the second fill would otherwise cover again at full alpha.
    p.beginPath();
    rect(p, 20, 0, 10, 10);
    p.fill(white);
  });
  // Half of 255 is 127.5, so either rounding has to pass.
  EXPECT_NEAR(double(alphaOf(target.pixel(5, 5))), 128, 1);
  EXPECT_EQ(alphaOf(target.pixel(25, 5)), 255u);
}

TEST_F(CairoPainterTest, GlobalAlphaFadesImagesAndStrokes) {
  BitmapData image = solid(10, 10, kRed);
  paint([&](rt::Painter& p) {
    p.setAlpha(0.25);
    p.drawImage(image, {0, 0, 10, 10});
    p.moveTo(20, 5);
    p.lineTo(35, 5);
    // The line covers y from 3 to 7, so row 5 is fully covered and its alpha comes from the fade
    // alone, not from antialiasing.
    p.stroke(red, 4);
  });
  // 0.25 * 255 = 63.75. The image and the stroke must fade alike although they are drawn by
  // different calls.
  EXPECT_NEAR(double(alphaOf(target.pixel(5, 5))), 64, 1);
  EXPECT_NEAR(double(alphaOf(target.pixel(28, 5))), 64, 1);
}

TEST_F(CairoPainterTest, TransformsComposeAndSetTransformReplaces) {
  paint([](rt::Painter& p) {
    p.transform(Matrix::translation(20, 20));
    // The newer matrix acts on points first: (5, 5) scales to (10, 10), then moves to (30, 30). In
    // the other order the offset would double and the square would start at 40, off the target.
    p.transform(Matrix::scaling(2, 2));
    rect(p, 0, 0, 5, 5);  // lands on 20..30
    p.fill(red);
    p.beginPath();
    // Composed with the earlier matrices instead of replacing them, this would put the square at
    // (20, 80), outside the target.
    p.setTransform(Matrix::translation(0, 30));
    rect(p, 0, 0, 5, 5);  // lands on 0..5 x 30..35
    p.fill(blue);
  });
  EXPECT_EQ(target.pixel(29, 29), kRed);
  EXPECT_EQ(target.pixel(19, 25), 0u);
  EXPECT_EQ(target.pixel(2, 32), kBlue);
  EXPECT_EQ(target.pixel(2, 2), 0u);
}

TEST_F(CairoPainterTest, MisuseDoesNotBreakLaterDrawing) {
  // cairo fails a context for good on a singular matrix, an unmatched restore
  // or bad UTF-8; the painter must keep drawing afterwards.
  paint([](rt::Painter& p) {
    // A restore with no save before it.
    p.restore();
    p.save();
    p.transform(Matrix::scaling(0, 0));
    rect(p, 0, 0, 40, 40);
    p.fill(blue);  // collapsed to nothing
    // Brings back the usable matrix from before the zero scale, so the red square below can land
    // at its plain coordinates.
    p.restore();
    p.fillText("\xff\xfe bad \xc0", Font{}, blue, TextAlign::Left, 0, 20);
    p.beginPath();
    rect(p, 30, 30, 5, 5);
    p.fill(red);
  });
  EXPECT_EQ(target.pixel(32, 32), kRed);
  // This pixel is inside the 40 x 40 rectangle and outside the red square, so it would be blue if
  // the zero scale had been ignored rather than applied.
  EXPECT_EQ(target.pixel(2, 38), 0u);
}

TEST_F(CairoPainterTest, ClearIgnoresTransformAndClip) {
  paint([](rt::Painter& p) {
    rect(p, 0, 0, 5, 5);
    p.clip();
    p.setTransform(Matrix::scaling(0.1, 0.1));
    // Alpha is ignored as well: the expected pixels are fully opaque green, in the far corner as
    // much as inside the 5 x 5 clip.
    p.setAlpha(0.5);
    p.clear(Color::fromRgb(0x00ff00));
  });
  EXPECT_EQ(target.pixel(0, 0), 0xff00ff00u);
  EXPECT_EQ(target.pixel(39, 39), 0xff00ff00u);
}

TEST_F(CairoPainterTest, ClipLimitsDrawing) {
  paint([](rt::Painter& p) {
    rect(p, 0, 0, 20, 40);
    p.clip();
    // The clip stays in force when the path is dropped, so the full-size rectangle below is cut at
    // x = 20.
    p.beginPath();
    rect(p, 0, 0, 40, 40);
    p.fill(red);
  });
  EXPECT_EQ(target.pixel(10, 10), kRed);
  EXPECT_EQ(target.pixel(30, 10), 0u);
}

TEST_F(CairoPainterTest, UnscaledImageIsCopiedExactly) {
  BitmapData image(3, 2);
  // Premultiplied values, with no channel above its alpha. Drawn over a clear target they must
  // come through bit for bit, including the fully clear one.
  const uint32_t colours[6] = {kRed, kBlue, 0x80400000, 0, 0xff00ff00, 0x40404040};
  // Row by row: i = 4 gives x = 1, y = 1.
  for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
  paint([&](rt::Painter& p) { p.drawImage(image, {7, 9, 3, 2}); });
  for (int i = 0; i < 6; ++i) EXPECT_EQ(target.pixel(7 + i % 3, 9 + i / 3), colours[i]) << i;
  EXPECT_EQ(target.pixel(6, 9), 0u);
  EXPECT_EQ(target.pixel(10, 9), 0u);
}

TEST_F(CairoPainterTest, ScaledImageFiltersOnlyWhenSmooth) {
  BitmapData image(2, 1);
  image.setPixel(0, 0, 0xff000000);
  image.setPixel(1, 0, 0xffffffff);
  for (bool smooth : {true, false}) {
    target.fill(0);
    // Each source pixel becomes 20 wide, with centres at x = 10 and x = 30. A bilinear filter
    // ramps from black to white between them, about 20 grey columns; without filtering the colour
    // jumps at x = 20.
    paint([&](rt::Painter& p) { p.drawImage(image, {0, 0, 40, 4}, smooth); });
    int between = 0;
    for (int x = 0; x < 40; ++x) {
      int r = redOf(target.pixel(x, 1));
      between += r > 0 && r < 255;
    }
    if (smooth)
      EXPECT_GT(between, 10);
    else
      EXPECT_EQ(between, 0);
    // Filtering repeats the edge pixels: no seam of transparency round the picture.
    EXPECT_EQ(target.pixel(0, 0), 0xff000000u) << smooth;
    EXPECT_EQ(target.pixel(39, 3), 0xffffffffu) << smooth;
    // The destination is 4 rows high, so row 4 is the first one below it and must stay clear.
    EXPECT_EQ(target.pixel(20, 4), 0u) << smooth;
  }
}

TEST_F(CairoPainterTest, ScaledDrawKeepsTheCallersPath) {
  BitmapData image = solid(2, 2, kBlue);
  paint([&](rt::Painter& p) {
    rect(p, 30, 30, 8, 8);
    // Scaling 2 x 2 up to 9 x 9 must not consume or replace the square already in the path, which
    // the next fill still needs.
    p.drawImage(image, {0, 0, 9, 9});
    p.fill(red);
  });
  EXPECT_EQ(target.pixel(4, 4), kBlue);
  EXPECT_EQ(target.pixel(34, 34), kRed);
}

TEST_F(CairoPainterTest, ImageScaledByTheTransformIsFiltered) {
  BitmapData image(2, 1);
  image.setPixel(0, 0, 0xff000000);
  image.setPixel(1, 0, 0xffffffff);
  paint([&](rt::Painter& p) {
    p.setTransform(Matrix::scaling(10, 1));
    // The destination has the bitmap's own size, so comparing those two sizes would call this draw
    // unscaled. The tenfold stretch is in the matrix alone, and it must still be filtered.
    p.drawImage(image, {0, 0, 2, 1});
  });
  int between = 0;
  for (int x = 0; x < 20; ++x) between += redOf(target.pixel(x, 0)) > 0 && redOf(target.pixel(x, 0)) < 255;
  EXPECT_GT(between, 5);
}

TEST_F(CairoPainterTest, CachedSurfaceFollowsTheBitmap) {
  BitmapData image = solid(4, 4, kRed);
  // Each image drawn here is opaque, so every call fully replaces what the previous one left in
  // the target.
  auto drawn = [&] {
    paint([&](rt::Painter& p) { p.drawImage(image, {0, 0, 4, 4}); });
    return target.pixel(1, 1);
  };
  EXPECT_EQ(drawn(), kRed);
  // Kept to compare addresses later. Drawing is what fills the cache, so it has to be read after
  // the first draw.
  void* firstCache = image.platformCache.get();
  ASSERT_NE(firstCache, nullptr);

  image.fill(kBlue);
  EXPECT_EQ(drawn(), kBlue);
  // Index 5 in a bitmap 4 wide is x = 1, y = 1, the pixel that drawn returns. A write through the
  // raw pointer has to be followed by touch.
  image.pixels()[5] = 0xff00ff00;  // written by hand, then announced
  image.touch();
  EXPECT_EQ(drawn(), 0xff00ff00u);
  EXPECT_EQ(image.platformCache.get(), firstCache);  // refreshed, not rebuilt

  // Painting into the picture counts as a change too.
  {
    // The inner scope ends the painter before the picture is itself drawn as a source.
    auto p = graphics.painterFor(image);
    p->clear(white);
  }
  EXPECT_EQ(drawn(), 0xffffffffu);
}

TEST_F(CairoPainterTest, CopiedBitmapDrawsItsOwnPixels) {
  auto original = std::make_unique<BitmapData>(4, 4, kRed);
  paint([&](rt::Painter& p) { p.drawImage(*original, {0, 0, 4, 4}); });
  BitmapData copy = *original;  // carries the original's cached surface along
  // Turning the original blue before freeing it exposes a copy that still draws through the
  // original's surface: the target would show blue instead of red.
  original->fill(kBlue);
  original.reset();
  paint([&](rt::Painter& p) { p.drawImage(copy, {0, 0, 4, 4}); });
  EXPECT_EQ(target.pixel(1, 1), kRed);
}

TEST_F(CairoPainterTest, EmptyOrMovedFromImageDrawsNothing) {
  BitmapData moved = solid(4, 4, kRed);
  BitmapData taken = std::move(moved);
  paint([&](rt::Painter& p) {
    p.drawImage(BitmapData(), {0, 0, 4, 4});
    p.drawImage(moved, {0, 0, 4, 4});  // NOLINT(bugprone-use-after-move): on purpose
    // This bitmap still holds its red pixels; the zero width of the destination is what keeps it
    // from drawing.
    p.drawImage(taken, {0, 0, 0, 4});
  });
  EXPECT_EQ(inkOf(target).count, 0);
}

TEST_F(CairoPainterTest, PngRoundTripKeepsPixels) {
  BitmapData image(5, 3);
  const uint32_t colours[] = {kRed, 0xff123456, 0, 0x80800000, 0x40102030};
  for (int i = 0; i < 15; ++i) image.setPixel(i % 5, i / 5, colours[i % 5]);
  std::vector<uint8_t> png = graphics.encodePng(image);
  // A PNG signature alone is 8 bytes, so anything real is longer.
  ASSERT_GT(png.size(), 8u);
  auto back = graphics.decodeImage(png);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width(), 5);
  ASSERT_EQ(back->height(), 3);
  for (int i = 0; i < 15; ++i) {
    uint32_t want = image.pixel(i % 5, i / 5), got = back->pixel(i % 5, i / 5);
    EXPECT_EQ(alphaOf(got), alphaOf(want)) << i;
    // Straight alpha in the file: partly transparent colours come back within rounding.
    EXPECT_NEAR(redOf(got), redOf(want), 1) << i;
    // Premultiplied 16 at alpha 64 is stored straight as 64 (16 * 255 / 64 = 63.75) and comes back
    // as 64 * 64 / 255, about 16. Both steps round, hence the tolerance of 1; alpha itself must
    // match exactly.
    EXPECT_NEAR(greenOf(got), greenOf(want), 1) << i;
    EXPECT_NEAR(blueOf(got), blueOf(want), 1) << i;
  }
  // A bitmap without pixels gives an empty byte vector rather than a PNG.
  EXPECT_TRUE(graphics.encodePng(BitmapData()).empty());
}

TEST_F(CairoPainterTest, OpaquePngDecodesOpaque) {
  // A PNG without an alpha channel, as cairo writes an RGB24 surface.
  cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 3);
  cairo_t* cr = cairo_create(rgb);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::vector<uint8_t> png;
  // cairo hands over the file in pieces, so the callback appends each one to the vector passed
  // through the closure pointer.
  cairo_surface_write_to_png_stream(
      rgb,
      [](void* out, const unsigned char* data, unsigned int n) {
        static_cast<std::vector<uint8_t>*>(out)->insert(static_cast<std::vector<uint8_t>*>(out)->end(), data, data + n);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(rgb);
  auto image = graphics.decodeImage(png);
  ASSERT_TRUE(image);
  // The comparison includes the alpha byte, so the decoder has to supply 255 where the file stores
  // no alpha.
  EXPECT_EQ(image->pixel(1, 1), kBlue);
}

TEST_F(CairoPainterTest, BadPicturesAreRefused) {
  std::vector<uint8_t> good = graphics.encodePng(solid(2, 2, kRed));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> huge = good;  // header claims 10000 x 2
  // The width is a big-endian number after the 8-byte signature and the chunk's length and type, 4
  // bytes each. 0x2710 is 10000.
  huge[16] = 0, huge[17] = 0, huge[18] = 0x27, huge[19] = 0x10;
  std::vector<uint8_t> corrupt = good;
  // The signature and the header chunk take 33 bytes and the closing chunk takes 12, so every byte
  // between them is damaged while both ends stay intact.
  for (size_t i = 33; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!'}},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
      {"truncated", truncated},
      {"too large", huge},
      {"corrupt data", corrupt},
  };
  for (const auto& c : cases) EXPECT_FALSE(graphics.decodeImage(c.bytes)) << c.what;
  // The untouched bytes still decode, so the refusals above come from the changes made to them.
  EXPECT_TRUE(graphics.decodeImage(good));
}

TEST_F(CairoPainterTest, TextDrawsAndMeasures) {
  Font font{"DejaVu Sans", 14};
  paint([&](rt::Painter& p) { p.fillText("Hello", font, blue, TextAlign::Left, 2, 20); });
  Ink ink = inkOf(target);
  EXPECT_GT(ink.count, 30);
  EXPECT_GE(ink.left, 2);

  double shortWidth = graphics.measureText("Hi", font).width;
  double longWidth = graphics.measureText("Hi there", font).width;
  EXPECT_GT(shortWidth, 5);
  EXPECT_GT(longWidth, shortWidth + 10);
  // Unhinted metrics: layout scales exactly with the size.
  Font doubled = font;
  doubled.size = 28;
  // Widths rounded to whole pixels at each size would miss an exact doubling; 0.01 leaves room for
  // floating point error alone.
  EXPECT_NEAR(graphics.measureText("Hi there", doubled).width, 2 * longWidth, 0.01);
  rt::TextMetrics m = graphics.measureText("Hi", font);
  EXPECT_GT(m.ascent, 8);
  EXPECT_GT(m.descent, 1);
  // Layout may measure through either object, so both must give the identical number, not just a
  // close one.
  EXPECT_EQ(graphics.painterFor(target)->measureText("Hi", font).width, shortWidth);
  EXPECT_EQ(graphics.measureText("", font).width, 0);
}

TEST_F(CairoPainterTest, BoldAndFamiliesResolveToDifferentFaces) {
  Font sans{"DejaVu Sans", 20}, bold{"DejaVu Sans", 20, true}, mono{"DejaVu Sans Mono", 20};
  double w = graphics.measureText("iiii", sans).width;
  // These comparisons fail if bold or mono falls back to the plain sans face: bold must be wider,
  // and in mono an i must be as wide as an M.
  EXPECT_GT(graphics.measureText("iiii", bold).width, w);
  EXPECT_NEAR(graphics.measureText("iiii", mono).width, graphics.measureText("MMMM", mono).width, 0.01);
}

TEST_F(CairoPainterTest, TextAlignsOnItsMeasuredWidth) {
  Font font{"DejaVu Sans", 12};
  double width = graphics.measureText("Wide", font).width;
  const struct {
    TextAlign align;
    // The anchor is x = 40: left-aligned text starts there, centred text half its width earlier,
    // right-aligned text its full width earlier.
    double expectedLeft;
  } cases[] = {{TextAlign::Left, 40}, {TextAlign::Center, 40 - width / 2}, {TextAlign::Right, 40 - width}};
  for (const auto& c : cases) {
    // A wider bitmap leaves 40 pixels on both sides of the anchor, and a new one for each case
    // keeps earlier ink out of the bounds.
    target = BitmapData(80, 40);
    paint([&](rt::Painter& p) { p.fillText("Wide", font, blue, c.align, 40, 30); });
    Ink ink = inkOf(target);
    // Ink seldom begins exactly at the pen position or ends exactly at the advance, so the bounds
    // are allowed a few pixels.
    EXPECT_NEAR(ink.left, c.expectedLeft, 2) << int(c.align);
    EXPECT_NEAR(ink.right, c.expectedLeft + width, 3) << int(c.align);
  }
}

TEST_F(CairoPainterTest, TextLeavesThePathAlone) {
  paint([](rt::Painter& p) {
    rect(p, 30, 30, 8, 8);
    // Glyphs are drawn without becoming part of the current path or clearing it; the red fill
    // still finds the square.
    p.fillText("x", Font{}, blue, TextAlign::Left, 0, 10);
    p.fill(red);
  });
  EXPECT_EQ(target.pixel(34, 34), kRed);
}

// Grey, black and white pixels have nearly equal channels. A gap above 40 between two of them in a
// pixel with some alpha can only come from real colour.
bool hasColour(const BitmapData& b) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      uint32_t p = b.pixel(x, y);
      int r = redOf(p), g = greenOf(p), bl = blueOf(p);
      if (alphaOf(p) && (std::abs(r - g) > 40 || std::abs(g - bl) > 40 || std::abs(r - bl) > 40)) return true;
    }
  return false;
}

TEST_F(CairoPainterTest, EmojiAreDrawnInColour) {
  Font emoji{"emoji", 28};
  // The text colour is black, so any colour found comes from the glyph itself.
  paint([&](rt::Painter& p) { p.fillText("\xF0\x9F\x94\x91", emoji, Color::fromRgb(0x000000), TextAlign::Left, 4, 32); });
  EXPECT_TRUE(hasColour(target));
  EXPECT_GT(graphics.measureText("\xF0\x9F\x94\x91", emoji).width, 20);
  // A variation selector is dropped rather than drawn as a second glyph.
  EXPECT_EQ(graphics.measureText("\xE2\x9D\xA4\xEF\xB8\x8F", emoji).width, graphics.measureText("\xE2\x9D\xA4", emoji).width);
}

TEST_F(CairoPainterTest, EmojiFadeWithGlobalAlpha) {
  // cairo paints colour glyphs at full opacity whatever the source alpha.
  paint([&](rt::Painter& p) {
    p.setAlpha(0.5);
    p.fillText("\xF0\x9F\x94\x91", Font{"emoji", 28}, white, TextAlign::Left, 4, 32);
  });
  uint32_t most = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) most = std::max(most, alphaOf(target.pixel(x, y)));
  // A solid glyph pixel at half alpha ends near 128. The lower bound shows that something was
  // really drawn, the upper one that nothing escaped the fade.
  EXPECT_GT(most, 100u);
  EXPECT_LE(most, 129u);
  EXPECT_TRUE(hasColour(target));
}

TEST(CleanText, KeepsValidTextAndRepairsTheRest) {
  // Each byte that cannot be decoded becomes its own replacement character, so a sequence cut
  // after two bytes yields two. Some literals are split because a hex escape would otherwise take
  // the following b as another digit.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xF0\x9F\x94\x91", "caf\xC3\xA9 \xF0\x9F\x94\x91"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                          // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},          // surrogate
      {"end\xE2\x9D", "end\xEF\xBF\xBD\xEF\xBF\xBD"},                     // cut short
      {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x9D\xA4"},                      // variation selector
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3", "\xF0\x9F\x91\xA8\xF0\x9F\x8D\xB3"},  // joiner
      {"tab\there\n", "tabhere"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanText(c.in), c.out) << c.in;
  // The length is passed explicitly, since a string built from the bare literal would end at the
  // zero byte and never test its removal.
  EXPECT_EQ(cleanText(std::string("a\0b", 3)), "ab");
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// A picture landing on whole pixels of a bitmap goes straight through pixman;
// the same draws through a plain cairo context must give the same pixels,
// clipped to pixel rectangles or not, faded or not, part off the edge or not.
// The sprite's clear margins (left column, top row, two right columns) are
// skipped by the fast path; a wholly clear sprite is skipped whole.
TEST_F(CairoPainterTest, WholePixelBlitsMatchCairosOwnPaint) {
  BitmapData sprite(7, 5), clear(4, 4);
  // Column 0, row 0 and columns 5 and 6 stay clear, which gives the ink area 1, 1, 4, 4. Alpha
  // runs from 0.3 to 0.9, so every inked pixel has to be blended and rounding differences would
  // show.
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) sprite.setPixel(x, y, BitmapData::premultiply(Color{x / 6.0, 0.5, y / 4.0, (x + y) / 10.0 + 0.1}));
  const Rect ink = sprite.inkArea();
  ASSERT_EQ((std::array{ink.x, ink.y, ink.width, ink.height}), (std::array{1.0, 1.0, 4.0, 4.0}));
  ASSERT_TRUE(clear.inkArea().empty());
  auto scene = [&](rt::Painter& p) {
    p.clear(Color::fromRgb(0x336699));
    for (double alpha : {1.0, 0.5, 0.3}) {
      p.setAlpha(alpha);
      for (auto [x, y] : {std::pair{3, 4}, std::pair{-3, 30}, std::pair{36, 37}, std::pair{12, 12}}) {
        // The alphas add 10, 5 and 3, so the offsets stay whole pixels while each pass lands
        // elsewhere. At alpha 0.5 the sprite from (12, 12) starts at x = 17 and its ink, 18 to 21,
        // straddles the clip edge at 20.
        p.setTransform(Matrix::translation(x + alpha * 10, y));
        p.drawImage(sprite, {0, 0, 7, 5}, false);
        p.drawImage(clear, {0, 0, 4, 4}, false);
      }
    }
  };
  for (bool clipped : {false, true}) {
    BitmapData fast(40, 40), plain(40, 40);
    auto draw = [&](rt::Painter& p) {
      if (clipped) {
        p.beginPath();
        // Two separate rectangles in one path make the clip a region rather than a single box.
        rect(p, 0, 0, 20, 40);
        rect(p, 25, 10, 10, 10);
        p.clip();
        p.beginPath();
      }
      scene(p);
    };
    draw(*graphics.painterFor(fast));
    // The surface draws straight into the bitmap's own memory, which must outlive it. The stride
    // is 40 pixels of 4 bytes, 160.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(plain.pixels()),
                                                                   CAIRO_FORMAT_ARGB32, 40, 40, 160);
    cairo_t* cr = cairo_create(surface);
    {
      // This painter is given just a context and the fonts. The block ends it before the context
      // it draws with is destroyed.
      CairoPainter p(cr, graphics.fonts());
      draw(p);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << "at " << x << "," << y << (clipped ? ", clipped" : "");
  }
}

// A frame's damage as pixel rectangles: blits keep to them through pixman
// (box by box, or a large picture through their region), and cairo's own
// draws, nested clips and their restores keep to them as a cairo clip of the
// same rectangles would.
TEST_F(CairoPainterTest, ClipToPixelsMatchesAClipOfTheSameRectangles) {
  const std::vector<Rect> rects = {{0, 0, 30, 100}, {40, 10, 20, 20}, {70, 70, 30, 30}, {40, 90, 10, 10}};
  // The sprite is half transparent, so a pixel blended twice where boxes meet would differ from
  // one blended once.
  BitmapData backdrop(100, 100, 0xff336699), sprite(9, 9, 0x80402010);
  auto scene = [&](rt::Painter& p, bool owed) {
    p.clear(Color::fromRgb(0x000000));
    p.save();
    // The qualified name runs the base class's version on the same kind of painter, so this step
    // is the one difference between the two scenes.
    if (owed) p.clipToPixels(rects);
    else p.rt::Painter::clipToPixels(rects);
    p.setTransform({});
    p.drawImage(backdrop, {0, 0, 100, 100}, false);  // through the region
    for (int i = 0; i < 12; ++i) {
      // The sprites step down the diagonal from (-2, 1) to (86, 89), crossing the bitmap's left
      // edge, edges of the rectangles and the gaps between them.
      p.setTransform(Matrix::translation(i * 8 - 2, i * 8 + 1));
      p.drawImage(sprite, {0, 0, 9, 9}, false);  // box by box
    }
    p.save();
    p.setTransform({});
    rect(p, 20, 0, 60, 60);
    p.clip();  // nested: a container's window
    p.beginPath();
    rect(p, 0, 0, 100, 100);
    p.fill(Color{1, 0, 0, 0.5});
    // Must lift the window's clip and leave the damage rectangles in force for the green fill.
    p.restore();
    p.setTransform({});
    p.beginPath();
    rect(p, 0, 50, 100, 50);
    p.fill(Color{0, 1, 0, 0.5});  // the damage's clip again, outside the window's
    p.restore();
    p.setTransform({});
    p.beginPath();
    rect(p, 95, 0, 5, 5);
    p.fill(white);  // unclipped after the last restore
  };
  BitmapData fast(100, 100), plain(100, 100);
  // The temporary painter is gone at the end of the statement, before the pixels are compared.
  scene(*graphics.painterFor(fast), true);
  scene(*graphics.painterFor(plain), false);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << "at " << x << "," << y;
  EXPECT_EQ(fast.pixel(35, 60), 0xff000000u) << "between the rectangles nothing is drawn";
  // Both points lie in the first rectangle over the same backdrop, clear of the sprites and the
  // red fill. Only the one at y = 60 is below y = 50, where the green fill starts.
  EXPECT_NE(fast.pixel(10, 60), fast.pixel(10, 40)) << "the last fill shows inside them";
  // This corner lies outside all the rectangles, so it turns white only if the outer restore
  // removed the damage clip.
  EXPECT_EQ(fast.pixel(97, 2), 0xffffffffu);
}

}  // namespace
}  // namespace plat
